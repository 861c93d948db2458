/*
 * Implements the property map: AddProperty logs each call and stores it only when the log
 * succeeds, and Value searches the stored pairs.
 */
#include "tests/aaxhost/RecordingPropertyMap.h"

#include "aaxsdk/AAX_Errors.h"

AAX_Result RecordingPropertyMap::AddProperty(AAX_EProperty property, AAX_CPropertyValue value)
{
  const AAX_Result result = mLog.Record("AddProperty", mName + " AddProperty " + std::to_string(property) + " " +
                                                         HexNumber(static_cast<std::uint32_t>(value)));
  if (result == AAX_SUCCESS)
    mProperties.emplace_back(property, value);
  return result;
}

std::optional<AAX_CPropertyValue> RecordingPropertyMap::Value(AAX_EProperty property) const
{
  // Linear search that returns the first match, so for a property added twice the earlier value
  // wins; nullopt when it was never added.
  for (const auto& [id, value] : mProperties)
    if (id == property)
      return value;
  return std::nullopt;
}
