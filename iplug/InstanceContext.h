#pragma once

namespace iplug
{
// Opaque per-instance value that a host binding hands to the effect's constructor,
// which passes it on to the framework base. Nothing reads it.
struct InstanceContext
{
};
} // namespace iplug
