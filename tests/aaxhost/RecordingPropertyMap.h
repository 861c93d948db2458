#pragma once

#include "aaxsdk/AAX_IPropertyMap.h"
#include "tests/aaxhost/AaxCallLog.h"

#include <optional>
#include <utility>
#include <vector>

// A host's property map: the properties in the order they were added (failed
// additions are logged only).
class RecordingPropertyMap final : public AAX_IPropertyMap
{
public:
  RecordingPropertyMap(AaxCallLog& log, int index)
    : mLog(log)
    , mName("properties " + std::to_string(index))
  {
  }

  AAX_Result AddProperty(AAX_EProperty property, AAX_CPropertyValue value) override;

  const std::string& Name() const { return mName; }
  const std::vector<std::pair<AAX_EProperty, AAX_CPropertyValue>>& Properties() const { return mProperties; }
  std::optional<AAX_CPropertyValue> Value(AAX_EProperty property) const;

private:
  AaxCallLog& mLog;
  std::string mName;
  std::vector<std::pair<AAX_EProperty, AAX_CPropertyValue>> mProperties;
};
