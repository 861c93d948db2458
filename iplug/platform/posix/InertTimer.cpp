#include "iplug/Timer.h"

namespace iplug
{
namespace
{
// No message loop to fire from: the editor drives its work from the host's run
// loop instead.
class InertTimer final : public Timer
{
};
} // namespace

std::unique_ptr<Timer> Timer::Create(Callback, std::uint32_t) { return std::make_unique<InertTimer>(); }
} // namespace iplug
