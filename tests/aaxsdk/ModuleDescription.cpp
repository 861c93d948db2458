#include "AAX_RegisterPlugin.h"
#include "TestEffect.h"

AAX_Result DescribeAaxEffect(AAX_ICollection* collection) { return DescribeTestEffect(collection); }
