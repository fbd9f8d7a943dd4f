#include "places/index_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "places/gazetteer.h"
#include "places/index_bytes.h"
#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace places {
namespace {

// Changed whenever the bytes of an index or the folding of its names
// change, so that a cache an older build wrote is made again.
constexpr std::string_view kCacheFormat = "ziradadozo-rezudor place index 3\n";

// The loader finds a library by its search path and its cache of the
// system's libraries; a library installed or updated changes one of them.
constexpr const char* kLoaderCache = "/etc/ld.so.cache";

// What the index was made from: the library the loader finds for the
// gazetteer's name, and how it finds it.
std::string GazetteerStamp(const std::string& libraryPath) {
  const char* searchPath = std::getenv("LD_LIBRARY_PATH");
  return std::string(kGazetteerLibrary) + "\n" + (searchPath ? searchPath : "") + "\n" +
         platform::FileStamp(kLoaderCache) + "\n" + libraryPath + "\n" +
         platform::FileStamp(libraryPath);
}

// A checksum of 64 bits, in four lanes of eight bytes that the processor
// works on side by side: it tells a damaged file from a whole one at a
// small part of the cost of reading the file.
std::uint64_t Checksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  constexpr std::size_t kLanes = 4;
  std::uint64_t lanes[kLanes] = {0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL,
                                 0x9e3779b97f4a7c15ULL, 0x7f4a7c159e3779b9ULL};
  std::size_t at = 0;
  for (; at + 8 * kLanes <= bytes.size(); at += 8 * kLanes) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * kPrime;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  }
  std::uint64_t sum = bytes.size();
  for (const std::uint64_t lane : lanes) sum = (sum ^ lane) * kPrime;
  for (; at < bytes.size(); ++at) sum = (sum ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  return sum;
}

}  // namespace

std::string IndexCacheFile(const char* cacheHome, const char* home) {
  return platform::ProgramCacheFolder(cacheHome, home) + "places.index";
}

// The file: the format's line, the library's path and its stamp, the
// index's bytes, and the checksum of all after the format's line.
std::optional<PlaceIndex> ReadIndexCache(const std::string& file) {
  platform::WholeFile kept = platform::ReadWholeFile(file);
  std::string_view bytes = kept.bytes;
  std::uint64_t sum = 0;
  if (kept.status != platform::WholeFile::Status::kRead || !bytes.starts_with(kCacheFormat) ||
      bytes.size() < kCacheFormat.size() + sizeof sum) {
    return std::nullopt;
  }
  bytes.remove_prefix(kCacheFormat.size());
  std::memcpy(&sum, bytes.data() + bytes.size() - sizeof sum, sizeof sum);
  bytes.remove_suffix(sizeof sum);
  if (Checksum(bytes) != sum) return std::nullopt;
  ByteReader header(bytes);
  const std::string libraryPath(header.Text());
  const std::string_view stamp = header.Text();
  if (header.Failed() || stamp != GazetteerStamp(libraryPath)) return std::nullopt;
  const std::size_t indexStart = kept.bytes.size() - sizeof sum - header.Left();
  kept.bytes.resize(kept.bytes.size() - sizeof sum);
  kept.bytes.erase(0, indexStart);
  return PlaceIndex::FromBytes(std::move(kept.bytes));
}

void WriteIndexCache(const std::string& file, const PlaceIndex& index,
                     const std::string& libraryPath) {
  if (libraryPath.empty()) return;
  ByteWriter header;
  header.Text(libraryPath);
  header.Text(GazetteerStamp(libraryPath));
  std::string bytes = header.Take();
  bytes.append(index.Bytes());
  const std::uint64_t sum = Checksum(bytes);
  bytes.insert(0, kCacheFormat);
  bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  try {
    if (platform::MakeFolders(platform::ExtractFilePath(file))) {
      platform::ReplaceFileAtomically(file, bytes);
    }
  } catch (const std::exception&) {
    // Without a cache the next run reads the gazetteer again: slower, the
    // same.
  }
}

PlaceIndex CachedGazetteerIndex() {
  const std::string file = IndexCacheFile(std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
  if (std::optional<PlaceIndex> kept = ReadIndexCache(file)) return std::move(*kept);
  PlaceIndex index(ReadGazetteer());
  WriteIndexCache(file, index, GazetteerFile());
  return index;
}

}  // namespace places
