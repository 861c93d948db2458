/*
 * Declares a parameter: its kind, flags, range, step, labels and the shape that maps values to
 * 0..1. The value is the only atomic member; DefineDouble or DefineInteger writes the rest, which
 * the conversion and display code then reads.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace iplug
{
// One parameter of an effect, in its own units (percent, decibels, 0 or 1). The
// current value is exchanged and read whole, so any thread may set or read it.
class IParam
{
public:
  enum ParamKind : std::int32_t
  {
    kTypeNone = 0,
    kParamKindBoolean = 1,
    kParamKindInteger = 2,
    kParamKindEnumerated = 3,
    kParamKindDouble = 4,
  };

  // Flags are bits combined with |; DefineInteger adds kParamSnapsToStep itself.
  enum Flags : std::int32_t
  {
    kFlagsNone = 0,
    kFlagCannotAutomate = 1,
    kParamSnapsToStep = 2,
    kFlagNegateDisplay = 4,
    kFlagSignDisplay = 8,
  };

  static constexpr std::int32_t kUnitFromLabel = 21;
  static constexpr int kMaxLabelLength = 32;
  static constexpr int kMaxDisplayTextLength = 32;
  // Caps the decimal places derived from the step.
  static constexpr int kMaxDisplayPrecision = 6;

  // Maps between a value and 0..1.
  struct Shape
  {
    virtual ~Shape() = default;
    // Each parameter keeps its own copy made through Clone, so a shape passed to DefineDouble need
    // not outlive the call.
    virtual std::unique_ptr<Shape> Clone() const = 0;
    // Called once at the end of each definition, after range and step are set.
    virtual void Init(const IParam& /*param*/) {}
    virtual double NormalizedToValue(double normalized, const IParam& param) const = 0;
    virtual double ValueToNormalized(double value, const IParam& param) const = 0;
  };

  // Maps linearly between Min and Max: with range -60..0, -30 maps to 0.5.
  struct ShapeLinear final : Shape
  {
    std::unique_ptr<Shape> Clone() const override { return std::make_unique<ShapeLinear>(*this); }
    double NormalizedToValue(double normalized, const IParam& param) const override;
    double ValueToNormalized(double value, const IParam& param) const override;
  };

  using DisplayFunc = std::function<void(double value, char* text)>;

  // Starts with a linear shape so the conversions work before any definition.
  IParam();
  // The atomic value cannot be copied, and the shape is owned.
  IParam(const IParam&) = delete;
  IParam& operator=(const IParam&) = delete;

  void DefineDouble(const char* name, double defaultValue, double minValue, double maxValue, double step,
                    const char* label = "", std::int32_t flags = 0, const char* group = "",
                    const Shape& shape = ShapeLinear(), std::int32_t unit = kUnitFromLabel,
                    DisplayFunc displayFunction = nullptr);
  void DefineInteger(const char* name, std::int32_t defaultValue, std::int32_t minValue, std::int32_t maxValue,
                     const char* label = "", std::int32_t flags = 0, const char* group = "");

  double CurrentValue() const { return mValue.load(std::memory_order_relaxed); }
  // A value that is not a number is refused: the parameter keeps its value.
  void Set(double value);
  // Converts through the shape and clamps, then sets.
  void SetNormalized(double normalized) { Set(FromUnitRange(normalized)); }
  double GetNormalized() const { return ToUnitRange(CurrentValue()); }

  double ClampToRange(double value) const;
  double ToUnitRange(double value) const;
  double FromUnitRange(double normalized) const;

  // Writes at most kMaxDisplayTextLength - 1 characters and a terminator.
  void DisplayText(double value, bool isNormalized, char* text) const;
  // Answers 0 for boolean and enumerated kinds; otherwise parses, clamps and snaps.
  double TextToValue(const char* text) const;

  ParamKind Kind() const { return mKind; }
  std::int32_t Unit() const { return mUnit; }
  double Min() const { return mMin; }
  double Max() const { return mMax; }
  double Step() const { return mStep; }
  double Default() const { return mDefault; }
  // The default in 0..1 through the shape, computed on each call.
  double DefaultNormalized() const { return ToUnitRange(mDefault); }
  std::int32_t DisplayPrecision() const { return mDisplayPrecision; }
  std::int32_t GetFlags() const { return mFlags; }
  bool CanAutomate() const { return (mFlags & kFlagCannotAutomate) == 0; }
  const char* Name() const { return mName; }
  const char* Label() const { return mLabel; }
  const char* Group() const { return mGroup; }

private:
  // kTypeNone until the first definition, which fixes the kind.
  ParamKind mKind = kTypeNone;
  std::int32_t mUnit = kUnitFromLabel;
  std::atomic<double> mValue{0.0};
  double mMin = 0.0;
  // Range 0..1 with step 1 until defined.
  double mMax = 1.0;
  double mStep = 1.0;
  double mDefault = 0.0;
  std::int32_t mDisplayPrecision = 0;
  std::int32_t mFlags = 0;
  char mName[kMaxLabelLength] = {};
  char mLabel[kMaxLabelLength] = {};
  char mGroup[kMaxLabelLength] = {};
  std::unique_ptr<Shape> mShape;
  DisplayFunc mDisplayFunction;
};
} // namespace iplug
