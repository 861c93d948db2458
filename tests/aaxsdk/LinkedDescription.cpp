/*
 * Lets the test program replace the linked DescribeAaxEffect, falling back to DescribeTestEffect
 * while gLinkedDescription is empty.
 */
#include "tests/aaxsdk/LinkedDescription.h"

#include "tests/aaxsdk/AaxTestEffect.h"

std::function<AAX_Result(AAX_ICollection*)> gLinkedDescription;

AAX_Result DescribeAaxEffect(AAX_ICollection* collection)
{
  return gLinkedDescription ? gLinkedDescription(collection) : DescribeTestEffect(collection);
}
