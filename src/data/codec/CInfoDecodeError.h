#pragma once
// The one error of the record decoder: the bytes are not a record of the expected class
// (truncated or malformed MessagePack, wrong element kinds, a repeated map key, a nil
// version stamp, a bad tagged-record header, or a record its class cannot use). The
// storages catch it, log it, reset their record and rewrite the file.
#include <stdexcept>
#include <string>

class CInfoDecodeError : public std::runtime_error {
public:
    explicit CInfoDecodeError(const std::string& a_oMsg) : std::runtime_error(a_oMsg) {}
};
