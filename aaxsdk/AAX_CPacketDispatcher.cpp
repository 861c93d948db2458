/*
 * Keeps packet registrations per parameter identifier and, on dispatch, runs each matching
 * generator and posts its packet through the controller.
 */
#include "aaxsdk/AAX_CPacketDispatcher.h"

#include "aaxsdk/AAX_Errors.h"
#include "aaxsdk/AAX_IController.h"

void AAX_CPacketDispatcher::Initialize(AAX_IController* controller)
{
  mController = controller;
  mRegistrations.clear();
}

void AAX_CPacketDispatcher::RegisterPacket(AAX_CParamID identifier, AAX_CFieldIndex portId, Generator generator)
{
  if (identifier && generator)
    mRegistrations.push_back({identifier, AAX_CPacket(portId), std::move(generator)});
}

AAX_Result AAX_CPacketDispatcher::Dispatch(AAX_CParamID identifier)
{
  if (!identifier)
    return AAX_SUCCESS;
  AAX_Result firstFailure = AAX_SUCCESS;
  for (Registration& registration : mRegistrations)
  {
    // The stored string is compared by content, so equal identifier text at another address still
    // matches.
    if (registration.mIdentifier != identifier)
      continue;
    AAX_Result result = registration.mGenerator(identifier, registration.mPacket);
    // A failing generator's packet is not posted. With a null controller, generated packets are
    // not posted and count as success.
    if (result == AAX_SUCCESS && mController)
      result = mController->PostPacket(registration.mPacket.PortId(), registration.mPacket.Data(),
                                       registration.mPacket.Size());
    // Only the first failure is kept, but later registrations still run.
    if (firstFailure == AAX_SUCCESS)
      firstFailure = result;
  }
  return firstFailure;
}
