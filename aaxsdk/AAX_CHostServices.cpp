/*
 * Keeps the module's one host-services object behind an atomic pointer. Set creates it once from
 * the host and deletes it when given null. Assertion reports and traces look it up on each call
 * and do nothing while it is absent.
 */
#include "aaxsdk/AAX_CHostServices.h"

#include "aaxsdk/AAX_CQueriedInterface.h"
#include "aaxsdk/AAX_IHostServices.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>

namespace
{
struct HostServices
{
  explicit HostServices(IACFUnknown* host)
    : mServices(host, AAX_IID_IHostServices)
  {
  }
  AAX_CQueriedInterface<AAX_IHostServices> mServices;
};

std::atomic<HostServices*> gHostServices{nullptr};

AAX_IHostServices* CurrentServices()
{
  const HostServices* services = gHostServices.load();
  return services ? services->mServices.Get() : nullptr;
}
} // namespace

void AAX_CHostServices::Set(IACFUnknown* host)
{
  if (host)
  {
    // An existing object is kept, so a second Set with a host does nothing.
    if (gHostServices.load())
      return;
    auto services = std::make_unique<HostServices>(host);
    HostServices* expected = nullptr;
    // If another thread installed its object first, this one is freed when the unique_ptr leaves
    // scope; only the winner gives up ownership.
    if (gHostServices.compare_exchange_strong(expected, services.get()))
      services.release();
    return;
  }
  // The exchange takes the pointer and clears it in one step, so only one caller deletes it;
  // deleting null does nothing.
  delete gHostServices.exchange(nullptr);
}

void AAX_CHostServices::HandleAssertFailure(const char* file, std::int32_t line, const char* note, std::int32_t flags)
{
  if (AAX_IHostServices* services = CurrentServices())
    services->HandleAssertFailure(file, line, note, flags);
}

void AAX_CHostServices::Trace(std::int32_t priority, const char* format, ...)
{
  AAX_IHostServices* services = CurrentServices();
  if (!services)
    return;
  // Formatted on the stack, so that a check on the audio thread allocates nothing;
  // longer texts are cut.
  char message[512];
  va_list arguments;
  va_start(arguments, format);
  // vsnprintf always ends the text within the 512 bytes.
  std::vsnprintf(message, sizeof(message), format, arguments);
  va_end(arguments);
  services->Trace(priority, message);
}
