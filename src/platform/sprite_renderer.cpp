/*
 * Registers the sprite's fields with the type builder, each under a text name that is paired with
 * its member pointer.
 */
#include "sprite_renderer.h"

namespace dt {

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("flipX", &SpriteRenderer::flipX)
        .field("magnification", &SpriteRenderer::magnification);
}

}  // namespace dt
