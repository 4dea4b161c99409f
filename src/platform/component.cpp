#include "component.h"

#include "engine_internals.h"
#include "registry.h"

namespace dt {

Component::Component(const Component& o) : type_(o.type_), enabled_(o.enabled_) {}

Component::~Component() {
    // Routines go with the slots; pending delayed calls must not outlive the component.
    if (object_) cancelAllInvokes();
}

Engine& Component::engine() const { return object_->engine(); }

const std::string& Component::typeName() const {
    static const std::string none;
    const TypeInfo* t = type_ ? type_ : registry().typeOf(*this);
    return t ? t->name : none;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_) syncComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

bool Component::callOperation(std::string_view op, std::string_view arg) {
    const TypeInfo* t = type_ ? type_ : registry().typeOf(*this);
    std::string where = (object_ ? "\"" + object_->path() + "\" " : std::string()) +
                        (t ? t->name : std::string("(unregistered component)"));
    const OpInfo* info = t ? t->op(op) : nullptr;
    if (!info) {
        logLine(where + " has no operation \"" + std::string(op) + "\"");
        return false;
    }
    std::string error;
    std::optional<OpArg> a = parseOpArg(info->arg, arg, object_ ? engine() : Engine::current(), error);
    if (!a) {
        logLine(where + "." + std::string(op) + ": " + error);
        return false;
    }
    info->call(*this, *a);
    return true;
}

}  // namespace dt
