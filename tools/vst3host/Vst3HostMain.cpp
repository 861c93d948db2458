// The project's command-line VST 3 host.
//   vst3host info BUNDLE
//     the factory's info, its classes and the first class's parameters
//   vst3host render BUNDLE IN.wav|--generate OUT.wav [ID=NORMALISED ...] [--block N] [--64]
//     renders a WAV file (or a generated test signal) through the first class
//   vst3host screenshot BUNDLE OUT.png [--scale S] [ID=NORMALISED ...]
//     opens the first class's editor in a window and writes what it drew as PNG;
//     --scale opens it at draw scale S through MORVANTE's stored editor state, and
//     the values are set on the controller before it opens
#include "tools/audiofiles/TestSignal.h"
#include "tools/audiofiles/WavFile.h"
#include "tools/vst3host/EditorState.h"
#include "tools/vst3host/PluginSession.h"
#include "tools/vst3host/RenderSignal.h"
#include "tools/vst3host/UidText.h"
#include "tools/vst3host/Vst3EditorSession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace vst3host;

namespace
{
constexpr const char* kHostName = "MORVANTE Test Host";

// Status 2 marks a usage error; the commands return 1 when a step fails.
int Usage()
{
  std::fprintf(stderr, "usage: vst3host info BUNDLE\n"
                       "       vst3host render BUNDLE IN.wav|--generate OUT.wav [ID=NORMALISED ...] [--block N] "
                       "[--64]\n"
                       "       vst3host screenshot BUNDLE OUT.png [--scale S] [ID=NORMALISED ...]\n");
  return 2;
}

// Reads the whole text as a number, or fails.
template <class Number> bool ParseNumber(const std::string& text, Number& number)
{
  // strtoul with base 0 also reads 0x hexadecimal and leading-zero octal, so "0x10" gives 16. The
  // end check rejects trailing text, so "12abc" fails, and empty text fails too.
  char* end = nullptr;
  if constexpr (std::is_floating_point_v<Number>)
    number = std::strtod(text.c_str(), &end);
  else
    number = static_cast<Number>(std::strtoul(text.c_str(), &end, 0));
  return !text.empty() && *end == 0;
}

// Reads ID=NORMALISED, or fails.
bool ParseParameterValue(const std::string& argument, Vst::ParamID& id, Vst::ParamValue& value)
{
  // Splits at the first '=': "5=0.25" gives id 5 and value 0.25.
  const std::size_t equals = argument.find('=');
  return equals != std::string::npos && ParseNumber(argument.substr(0, equals), id) &&
         ParseNumber(argument.substr(equals + 1), value);
}

int Info(const std::shared_ptr<Vst3Module>& module)
{
  IPluginFactory* factory = module->factory();
  if (factory == nullptr)
  {
    std::fprintf(stderr, "the module has no factory\n");
    return 1;
  }
  PFactoryInfo info{};
  factory->getFactoryInfo(&info);
  // The precisions bound each read to its fixed-size field, so a field with no terminator is not
  // read past its end.
  std::printf("module:  %s\nvendor:  %.64s\nurl:     %.256s\nemail:   %.128s\nflags:   %d\n",
              module->binaryPath().string().c_str(), info.vendor, info.url, info.email, info.flags);
  auto factory2 = queryInterface<IPluginFactory2>(factory);
  for (int32 index = 0; index < factory->countClasses(); ++index)
  {
    PClassInfo2 classInfo{};
    if (factory2)
      factory2->getClassInfo2(index, &classInfo);
    else
      factory->getClassInfo(index, reinterpret_cast<PClassInfo*>(&classInfo));
    std::printf("class %d: %.64s (%.32s, %.128s) version %.64s, %.64s, flags %u, cardinality %d, id %s\n", index,
                classInfo.name, classInfo.category, classInfo.subCategories, classInfo.version, classInfo.sdkVersion,
                classInfo.classFlags, classInfo.cardinality, UidText(classInfo.cid).c_str());
  }

  std::string error;
  auto session = PluginSession::Open(module, kHostName, &error);
  if (!session)
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const Vst::ParameterInfo& parameter : session->parameterInfos())
    std::printf("parameter %u: \"%s\" units \"%s\" steps %d default %g (\"%s\") unit %d flags 0x%X\n", parameter.id,
                ToAscii(parameter.title).c_str(), ToAscii(parameter.units).c_str(), parameter.stepCount,
                parameter.defaultNormalizedValue,
                session->parameterText(parameter.id, parameter.defaultNormalizedValue).value_or("?").c_str(),
                parameter.unitId, static_cast<unsigned>(parameter.flags));
  std::printf("latency: %u samples, tail: %u samples\n", session->latency(), session->tail());
  return 0;
}

int Render(const std::shared_ptr<Vst3Module>& module, int argc, char** argv)
{
  // render needs BUNDLE, the input and the output, which are argv[2] to argv[4].
  if (argc < 5)
    return Usage();
  const std::string inputName = argv[3];
  const std::string outputName = argv[4];
  RenderSettings settings;
  for (int a = 5; a < argc; ++a)
  {
    const std::string argument = argv[a];
    Vst::ParamID id = 0;
    Vst::ParamValue value = 0.0;
    // Options follow OUT.wav in any order. --block takes the next argument only when it parses as
    // a number. Otherwise "--block" itself falls through to the ID=NORMALISED test, fails for lack
    // of '=', and ends in usage.
    if (argument == "--64")
      settings.symbolicSampleSize = Vst::kSample64;
    else if (argument == "--block" && a + 1 < argc && ParseNumber(argv[a + 1], settings.blockSize))
      ++a;
    else if (ParseParameterValue(argument, id, value))
      settings.parameters.emplace_back(id, value);
    else
    {
      std::fprintf(stderr, "cannot read '%s'\n", argument.c_str());
      return Usage();
    }
  }

  StereoSignal input;
  // --generate in the input's place synthesises a stereo test signal instead of reading a file.
  if (inputName == "--generate")
    input = MakeTestSignal(48000.0, 6.0);
  else if (!ReadWavFile(inputName, input))
  {
    std::fprintf(stderr, "cannot read %s (16-bit or float WAV, mono or stereo)\n", inputName.c_str());
    return 1;
  }

  std::string error;
  auto session = PluginSession::Open(module, kHostName, &error);
  // When the session fails to open, output stays empty and the error that Open left is printed.
  const auto output = session ? RenderSignal(*session, input, settings, &error) : std::nullopt;
  if (!output)
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!WriteWavFile(outputName, *output))
  {
    std::fprintf(stderr, "cannot write %s\n", outputName.c_str());
    return 1;
  }
  // session is non-null here, since output can only come from a rendered session.
  std::printf("output: %s (%zu frames at %g Hz, %d-bit processing, latency %u samples)\n", outputName.c_str(),
              output->mLeft.size(), output->mSampleRate, settings.symbolicSampleSize == Vst::kSample64 ? 64 : 32,
              session->latency());
  return 0;
}
int Screenshot(const std::shared_ptr<Vst3Module>& module, int argc, char** argv)
{
  if (argc < 4)
    return Usage();
  std::optional<float> scale;
  std::vector<std::pair<Vst::ParamID, Vst::ParamValue>> values;
  // Options start after OUT.png; --scale needs a number after it, as --block does.
  for (int a = 4; a < argc; ++a)
  {
    float number = 1.0f;
    Vst::ParamID id = 0;
    Vst::ParamValue value = 0.0;
    if (std::strcmp(argv[a], "--scale") == 0 && a + 1 < argc && ParseNumber(argv[a + 1], number))
    {
      scale = number;
      ++a;
    }
    else if (ParseParameterValue(argv[a], id, value))
      values.emplace_back(id, value);
    else
    {
      std::fprintf(stderr, "cannot read '%s'\n", argv[a]);
      return Usage();
    }
  }
  std::string error;
  auto session = PluginSession::Open(module, kHostName, &error);
  // A failed editor state drops the session, so no editor is opened and SetEditorState's error is
  // printed.
  if (session && scale && !SetEditorState(*session, 800, 303, *scale, &error))
    session.reset();
  // Values go to the controller before the editor opens, so the view starts with them.
  if (session)
    for (const auto& [id, value] : values)
      session->controller()->setParamNormalized(id, value);
  auto editor = session ? Vst3EditorSession::Open(*session, &error) : nullptr;
  // Until its first paint the window shows nothing of the editor.
  const auto image = editor && editor->waitForFirstPaint() ? editor->screenshot() : std::nullopt;
  if (!image)
  {
    // With an editor open, the failure lies in its painting; otherwise error holds the reason from
    // the step that failed.
    std::fprintf(stderr, "%s\n", editor ? "the editor painted nothing" : error.c_str());
    return 1;
  }
  if (!WritePng(argv[3], *image))
  {
    std::fprintf(stderr, "cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("screenshot: %s (%d x %d pixels)\n", argv[3], image->width, image->height);
  return 0;
}
} // namespace

int main(int argc, char** argv)
{
  if (argc < 3)
    return Usage();
  const std::string command = argv[1];
  // The command is checked before the module is loaded, so a wrong command loads no library.
  if (command != "info" && command != "render" && command != "screenshot")
    return Usage();
  std::string error;
  const auto module = Vst3Module::Load(argv[2], &error);
  if (!module)
  {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (command == "screenshot")
    return Screenshot(module, argc, argv);
  // info needs only the bundle; render and screenshot check their own argument counts.
  return command == "info" ? Info(module) : Render(module, argc, argv);
}
