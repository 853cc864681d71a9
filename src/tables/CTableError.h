#pragma once
// The one error the tables raise for a resource they cannot read: a missing resource, a
// missing column, a cell that does not read as its declared type, or a malformed data asset.
// It reaches the caller that asked for the load (the start-up step).
#include <stdexcept>
#include <string>

class CTableError : public std::runtime_error {
public:
    explicit CTableError(const std::string& a_oMsg) : std::runtime_error(a_oMsg) {}
};
