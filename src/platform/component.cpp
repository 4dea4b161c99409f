#include "component.h"

#include <typeindex>
#include <unordered_map>

#include "debug_check.h"
#include "engine_internals.h"
#include "registry.h"

namespace dt {

Component::Component(const Component& o) : type_(o.type_), enabled_(o.enabled_) {}

Component::~Component() {
    // Routines go with the slots; pending delayed calls must not outlive the component.
    if (object_) cancelAllInvokes();
}

std::uint32_t detail::numberComponentType(const std::type_info& type) {
    // A type can have more than one type_info object (one per shared library), so numbers go
    // by type; the address of each one seen finds its number fast. Never destroyed, so a
    // component looked at late in the exit still gets its number.
    static auto& byAddress = *new std::unordered_map<const std::type_info*, std::uint32_t>;
    if (auto it = byAddress.find(&type); it != byAddress.end()) return it->second;
    static auto& byType = *new std::unordered_map<std::type_index, std::uint32_t>;
    const auto n = byType.try_emplace(std::type_index(type), static_cast<std::uint32_t>(byType.size() + 1)).first->second;
    byAddress.emplace(&type, n);
    return n;
}

std::uint32_t Component::numberType() const {
    typeNumber_ = detail::numberComponentType(typeid(*this));
    return typeNumber_;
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
        const std::string message = where + " has no operation \"" + std::string(op) + "\"";
        logLine(message);
        DT_FAULT(message);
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
