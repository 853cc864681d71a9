#pragma once
// Weak handle to an engine object. Holds only the instance id and resolves it through the
// live registry on every access, so a handle to a destroyed object reads as none instead
// of dangling. Keep a Ref, never a raw pointer, across frames.
#include "engine/core/Object.h"

#include <type_traits>

namespace eng {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_id(object ? object->GetInstanceID() : 0) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_id(other.Id()) {}

    // The object, or nullptr when it is gone. T is known from construction, so the cast
    // is safe: ids are never reused.
    T* Get() const { return m_id ? static_cast<T*>(Object::FindById(m_id)) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    InstanceId Id() const { return m_id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    InstanceId m_id = 0;
};

} // namespace eng
