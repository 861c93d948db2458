#include "AAX_RegisterPlugin.h"
#include "AaxTestEffect.h"

AAX_Result DescribeAaxEffect(AAX_ICollection* collection) { return DescribeTestEffect(collection); }
