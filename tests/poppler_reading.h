#pragma once

// A PDF file as poppler-utils read it back: its pages, their sizes and
// texts, and a page rendered to pixels. Tests skip when HavePoppler() is
// false.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "run_tool.h"
#include "temp_folder.h"

inline bool HavePoppler() {
  return std::system("command -v pdfinfo pdftotext pdftoppm >/dev/null") == 0;
}

inline std::string Capture(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    out.append(buffer, n);
  }
  return out;
}

// The number after `label` in pdfinfo's report.
inline double InfoNumber(const std::string& info, const std::string& label) {
  const std::size_t at = info.find(label);
  if (at == std::string::npos) throw std::runtime_error("no " + label + " in\n" + info);
  return std::stod(info.substr(at + label.size()));
}

struct PageSize {
  double width;
  double height;
};

inline std::vector<PageSize> PageSizes(const std::string& pdf) {
  const std::string info = Capture("pdfinfo " + ShellQuoted(pdf));
  const int pages = static_cast<int>(InfoNumber(info, "Pages:"));
  const std::string all =
      Capture("pdfinfo -f 1 -l " + std::to_string(pages) + " " + ShellQuoted(pdf));
  std::vector<PageSize> sizes;
  for (int page = 1; page <= pages; ++page) {
    const std::string label = "Page " +
                              std::string(page < 10    ? "   "
                                          : page < 100 ? "  "
                                                       : " ") +
                              std::to_string(page) + " size:";
    const std::size_t at = all.find(label);
    if (at == std::string::npos) throw std::runtime_error("no " + label);
    const std::string rest = all.substr(at + label.size());
    sizes.push_back({std::stod(rest), std::stod(rest.substr(rest.find(" x ") + 3))});
  }
  return sizes;
}

inline std::string PageText(const std::string& pdf, int page) {
  return Capture("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                 ShellQuoted(pdf) + " -");
}

// One page as poppler renders it, 8-bit RGB.
struct Raster {
  int width = 0;
  int height = 0;
  std::string pixels;

  const unsigned char* At(int x, int y) const {
    return reinterpret_cast<const unsigned char*>(pixels.data()) + 3 * (std::size_t(y) * width + x);
  }
};

inline Raster Render(const std::string& pdf, int page, int dpi, const TempFolder& folder) {
  const std::string prefix = folder.File("page");
  std::system(("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
               std::to_string(page) + " -singlefile " + ShellQuoted(pdf) + " " + prefix)
                  .c_str());
  const std::string ppm = ReadFile(prefix + ".ppm");
  Raster raster;
  int maxValue = 0;
  int headerLength = 0;
  if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &raster.width, &raster.height, &maxValue,
                  &headerLength) != 3 ||
      maxValue != 255) {
    throw std::runtime_error("not an 8-bit PPM");
  }
  raster.pixels = ppm.substr(headerLength + 1);
  if (raster.pixels.size() != 3 * std::size_t(raster.width) * raster.height) {
    throw std::runtime_error("short PPM");
  }
  return raster;
}

inline bool Black(const unsigned char* p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; }
inline bool Blue(const unsigned char* p) { return p[2] > 160 && p[0] < 120 && p[1] < 120; }

// A horizontal run of pixels: where it starts and how long it is.
struct PixelRun {
  int x = 0;
  int y = 0;
  int length = 0;
};

// The longest horizontal run of black pixels on the page, the topmost of
// equal ones: the check bar, whose ends are the only black things that far
// apart on one line.
inline PixelRun LongestBlackRunAt(const Raster& raster) {
  PixelRun longest;
  for (int y = 0; y < raster.height; ++y) {
    int run = 0;
    for (int x = 0; x < raster.width; ++x) {
      run = Black(raster.At(x, y)) ? run + 1 : 0;
      if (run > longest.length) longest = {x + 1 - run, y, run};
    }
  }
  return longest;
}

inline int LongestBlackRun(const Raster& raster) { return LongestBlackRunAt(raster).length; }
