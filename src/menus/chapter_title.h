#pragma once
// Shows a chapter's name, as players read it, in the Text of its own object when created.
// Chapter scenes set `chapter` from their scene parameter.
#include <string>

#include "platform/component.h"
#include "platform/registry.h"

namespace game {

class ChapterTitle : public dt::ComponentOf<ChapterTitle> {
public:
    std::string chapter;

    void onCreated() override;
    static void reflect(dt::TypeBuilder<ChapterTitle>& t);
};

}  // namespace game
