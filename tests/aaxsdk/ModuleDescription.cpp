/*
 * Gives the loadable module the plain test effect description, with no override.
 */
#include "aaxsdk/AAX_RegisterPlugin.h"
#include "tests/aaxsdk/AaxTestEffect.h"

AAX_Result DescribeAaxEffect(AAX_ICollection* collection) { return DescribeTestEffect(collection); }
