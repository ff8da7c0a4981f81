#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace durorave {

// Runs body in a child process that has a mount namespace of its own, with
// a fresh tmpfs of `kib` KiB mounted as its working directory: a real small
// disk that fills up, and that goes when the child ends, whatever happens.
// body gets the mount point. Returns whether body ran without a test
// failure (its failures are printed by the child), or nullopt when this
// machine does not let the test mount (no root, no capability).
std::optional<bool> RunOnSmallDisk(size_t kib, const std::function<void(const std::string&)>& body);

// In such a child: the disk becomes read-only (remounted), as a disk does
// after an error or when the player mounts it so. False when refused.
bool RemountReadOnly(const std::string& mountPoint);

// Writes a file named name until the disk is full; returns the bytes written.
size_t FillDisk(const std::string& name);

}  // namespace durorave
