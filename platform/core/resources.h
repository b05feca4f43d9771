// The resource store: data built into the executable, found by type name and resource name
// without regard to case. Resources live in the Qt resource system under ":/TYPE/NAME" in upper
// case, stored uncompressed so the bytes are exactly those the build put in.
#pragma once

#include <cstdint>
#include <span>
#include <string>

using ByteSpan = std::span<const uint8_t>;

// The stored bytes, valid for the whole run.
// throws EResNotFound "Resource %s not found" with `name` as asked
ByteSpan findResource(const std::string& type, const std::string& name);
