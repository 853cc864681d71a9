#pragma once
// Base of everything that lives in the object registry: game objects and components.
// Every object has an instance id, unique for the whole run (ids are never reused), by
// which weak handles find it.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace eng {

using InstanceId = std::int32_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return m_id; }

    // Looks an id up in the live registry; nullptr once the object has been destroyed.
    static Object* FindById(InstanceId id);

private:
    InstanceId m_id;
};

} // namespace eng
