/*
 * Reads JSON arrays into vectors through the element type's own reader, and object paths into
 * component references that are filled in by a callback handed to the load context.
 */
#pragma once
// Generic scene-value readers for lists and component references.
#include <nlohmann/json.hpp>

#include "scene_object.h"

namespace dt {

template <class E>
void FieldCodec<std::vector<E>>::read(std::vector<E>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.fail("expected a list, found " + std::string(v.type_name()));
    out.clear();
    // Sized once, before the elements are read: a reader may leave a callback holding a reference
    // to out[i], which growing the vector later would invalidate.
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        ctx.at(v[i]);
        FieldCodec<E>::read(out[i], v[i], ctx);
    }
}

template <class T>
void FieldCodec<CompRef<T>>::read(CompRef<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) { out = CompRef<T>{}; return; }
    if (!v.is_string()) ctx.fail("expected an object path, found " + std::string(v.type_name()));
    std::string path = v.get<std::string>();
    // The component check waits for the callback, where the object is known. The callback refers
    // to both out and ctx, so both must outlive it.
    ctx.deferObject(path, [&out, &ctx, path](SceneObject* o) {
        if (!o->getComponent<T>()) ctx.fail("object \"" + path + "\" has no component of the expected type");
        out.setObject(o);
    });
}

}  // namespace dt
