#include "AAX_CEffectGUI_IPLUG.h"

#include "AAX_Errors.h"

namespace iplug
{
AAX_Result AAX_CEffectGUI_IPLUG::GetViewSize(AAX_Point* size) const
{
  if (!size)
    return AAX_ERROR_NULL_OBJECT;
  *size = {0.0f, 0.0f};
  return AAX_SUCCESS;
}
} // namespace iplug
