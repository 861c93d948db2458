#pragma once

#include "aaxsdk/AAX.h"

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class AAX_IController;

// The bytes an effect posts to one of its component's data ports.
class AAX_CPacket
{
public:
  explicit AAX_CPacket(AAX_CFieldIndex portId)
    : mPortId(portId)
  {
  }

  template <typename Data> void Set(const Data& data)
  {
    static_assert(std::is_trivially_copyable_v<Data>);
    mData.resize(sizeof(Data));
    std::memcpy(mData.data(), &data, sizeof(Data));
  }

  AAX_CFieldIndex PortId() const { return mPortId; }
  const void* Data() const { return mData.data(); }
  std::uint32_t Size() const { return static_cast<std::uint32_t>(mData.size()); }

private:
  AAX_CFieldIndex mPortId;
  std::vector<unsigned char> mData;
};

// Turns parameter changes into packets for the render: each packet registered for a
// parameter is filled by its generator and posted through the host's controller
// whenever that parameter is dispatched. Runs on the host's thread for parameter
// updates, never on the audio thread.
class AAX_CPacketDispatcher
{
public:
  using Generator = std::function<AAX_Result(AAX_CParamID identifier, AAX_CPacket& packet)>;

  // Forgets every registration; packets go to `controller` (none while it is null).
  void Initialize(AAX_IController* controller);
  void RegisterPacket(AAX_CParamID identifier, AAX_CFieldIndex portId, Generator generator);
  // Fills and posts every packet registered for `identifier`. Answers the first failing
  // result of a generator or of the host, else AAX_SUCCESS (also when nothing is
  // registered for it).
  AAX_Result Dispatch(AAX_CParamID identifier);

private:
  struct Registration
  {
    std::string mIdentifier;
    AAX_CPacket mPacket;
    Generator mGenerator;
  };

  AAX_IController* mController = nullptr;
  std::vector<Registration> mRegistrations;
};
