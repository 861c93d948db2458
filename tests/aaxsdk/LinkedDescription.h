#pragma once

#include "aaxsdk/AAX_RegisterPlugin.h"

#include <functional>

// What DescribeAaxEffect does in the test program: DescribeTestEffect while this is
// empty.
extern std::function<AAX_Result(AAX_ICollection*)> gLinkedDescription;
