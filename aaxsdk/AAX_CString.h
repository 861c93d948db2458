/*
 * Holds its own copy of the text; a null input stores an empty text, so Get never answers null.
 */
#pragma once

#include "aaxsdk/AAX_IString.h"

#include <string>

class AAX_CString final : public AAX_IString
{
public:
  const char* Get() const override { return mText.c_str(); }
  void Set(const char* text) override { mText = text ? text : ""; }
  const std::string& Text() const { return mText; }

private:
  std::string mText;
};
