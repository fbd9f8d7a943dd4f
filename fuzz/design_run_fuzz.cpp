// Runs the whole design, as the tool does, on arbitrary input: six coordinate
// texts, a zone, a gnomon length, a dial maker's options (the date lines,
// nodus, analemma and second numerals among them), the face the dial lies on
// and a decimal separator, to a DXF drawing and an SVG picture. Any input may be rejected; none may crash, and no
// drawing or picture may ever hold a "nan" or "inf" where a number belongs.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "design/run/design_run.h"
#include "design/dials/dial_options.h"
#include "design/faces/plate_geometry.h"
#include "drawing/print_length.h"
#include "dxf/dxf_writer.h"
#include "platform/whole_file.h"
#include "svg/svg_document.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

class QuietStatus : public design::StatusLine {
 public:
  void ShowStatus(const std::string&, bool) override {}
};

// A folder of its own for the files, on a memory file system where there is
// one: the fuzzer saves once per input.
// Kept until the very end, for the exit handler that removes the folder.
const std::string& OutputFolder() {
  static const std::string& folder = *[] {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? "/dev/shm"
                                           : std::filesystem::temp_directory_path();
    auto* made = new std::string((base / "zrd-design-fuzz-XXXXXX").string());
    Check(::mkdtemp(made->data()) != nullptr);
    std::atexit([] { std::filesystem::remove_all(OutputFolder()); });
    return made;
  }();
  return folder;
}

bool HoldsNoNonNumber(std::string bytes) {
  std::transform(bytes.begin(), bytes.end(), bytes.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return bytes.find("nan") == std::string::npos && bytes.find("inf") == std::string::npos;
}

design::AngleTexts Angle(FuzzedDataProvider& input) {
  design::AngleTexts texts;
  texts.degrees = input.ConsumeRandomLengthString(24);
  texts.minutes = input.ConsumeRandomLengthString(24);
  texts.seconds = input.ConsumeRandomLengthString(24);
  return texts;
}

design::DialZone Zone(FuzzedDataProvider& input) {
  const bool daylightSaving = input.ConsumeBool();
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return design::DialZone::Gmt(input.ConsumeIntegralInRange(-12, 13), daylightSaving);
    case 1:
      return design::DialZone::NotChosen(daylightSaving);
    default:
      return design::DialZone::LocalApparentTime();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  design::DesignInputs inputs;
  inputs.latitude = Angle(input);
  inputs.longitude = Angle(input);
  inputs.zone = Zone(input);
  // The tool takes any positive, finite gnomon length in one of three units.
  drawing::PrintLength gnomon;
  gnomon.value = input.ConsumeFloatingPoint<double>();
  gnomon.unit = input.PickValueInArray({drawing::LengthUnit::Millimetre,
                                        drawing::LengthUnit::Centimetre,
                                        drawing::LengthUnit::Inch});
  if (!std::isfinite(gnomon.value) || !(gnomon.value > 0)) return -1;
  const bool trueSizeDrawing = input.ConsumeBool();
  // The tool's limits: the listed minute steps, and a gnomon thinner than
  // the plate is wide.
  design::DialOptions options;
  options.minuteStep = input.PickValueInArray({0, 30, 20, 15, 10, 5});
  options.correctionTable = input.ConsumeBool();
  if (input.ConsumeBool()) {
    options.styleThickness = input.ConsumeFloatingPointInRange(0.0, 2 * design::kPlateHalfWidth);
    if (!(options.styleThickness > 0 && options.styleThickness < 2 * design::kPlateHalfWidth)) {
      return -1;
    }
  }
  const std::string_view separator = input.ConsumeBool() ? "," : ".";
  // The marks cast from a nodus, which the tool takes from 0 (excluded) to
  // one gnomon length.
  const int dateLines = input.ConsumeIntegralInRange(-1, 2);
  if (dateLines >= 0) options.dateLines = static_cast<design::DateLineSet>(dateLines);
  if (input.ConsumeBool()) {
    options.nodus = input.ConsumeFloatingPointInRange(0.0, 1.0);
    if (!(*options.nodus > 0)) return -1;
  }
  options.analemma = input.PickValueInArray(
      {design::AnalemmaTimes::None, design::AnalemmaTimes::Noon, design::AnalemmaTimes::EveryHour});
  options.dualNumerals = input.ConsumeBool();
  // The face, in the tool's ranges: a facing from 0 up to 360 and a tilt
  // from 0 up to 180, either left out, or a polar or equatorial face.
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 1: {
      design::DialPlane plane;
      if (input.ConsumeBool()) plane.facing = input.ConsumeFloatingPointInRange(0.0, 360.0);
      if (input.ConsumeBool()) plane.tilt = input.ConsumeFloatingPointInRange(0.0, 180.0);
      if (plane.facing >= 360.0 || plane.tilt >= 180.0) return -1;
      options.plane = plane;
      break;
    }
    case 2:
      options.plane = design::DialPlane{design::PlaneKind::Polar, {}, {}};
      break;
    case 3:
      options.plane = design::DialPlane{design::PlaneKind::Equatorial, {}, {}};
      break;
    default:
      break;
  }

  const std::string drawingPath = OutputFolder() + "/dial.dxf";
  const std::string picturePath = OutputFolder() + "/dial.svg";
  // New files every time: a save that makes a file waits for no disk.
  ::unlink(drawingPath.c_str());
  ::unlink(picturePath.c_str());
  dxf::DxfWriter drawing = trueSizeDrawing ? dxf::DxfWriter(gnomon) : dxf::DxfWriter();
  svg::SvgDocument picture(gnomon);
  QuietStatus status;
  const design::DesignResult result = design::RunDesign(
      inputs, separator, status, {{&drawing, drawingPath}, {&picture, picturePath}}, options);
  if (result.outcome != design::DesignOutcome::Finished) return 0;

  const std::string drawingBytes = drawing.Bytes();
  const std::string pictureBytes = picture.Bytes();
  Check(HoldsNoNonNumber(drawingBytes));
  Check(HoldsNoNonNumber(pictureBytes));
  Check(platform::ReadWholeFile(drawingPath).bytes == drawingBytes);
  Check(platform::ReadWholeFile(picturePath).bytes == pictureBytes);
  return 0;
}
