/*
 * Decides which trace channels print and where their text goes. The first question about a channel
 * parses ZEM_TRACE into a cached activation and sets _anyChannel, which lets IsActive skip the
 * name lookup while no channel is named. Declarations live in a separate map that is searched by
 * name.
 */
#include "ZEMTrace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <map>
#include <set>
#include <string_view>

namespace {
struct Activation {
  bool all = false;
  std::set<std::string, std::less<>> channels;
};

std::optional<Activation>& TheActivation() {
  static std::optional<Activation> activation;
  return activation;
}

const Activation& CurrentActivation() {
  std::optional<Activation>& activation = TheActivation();
  if (!activation) {
    activation.emplace();
    const char* value = std::getenv("ZEM_TRACE");
    std::string_view rest = value ? value : "";
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      // Cuts one name per round: " a,,b " gives "a", then an empty name that is skipped, then "b".
      std::string_view name = rest.substr(0, comma);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
      while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
      if (name.empty()) continue;
      if (name == "all") activation->all = true;
      activation->channels.emplace(name);
    }
  }
  return *activation;
}
// Never destroyed: traces may be written while statics are torn down.
std::map<std::string, ZEMTrace::Declaration, std::less<>>& Declarations() {
  static auto* declarations = new std::map<std::string, ZEMTrace::Declaration, std::less<>>;
  return *declarations;
}
}  // namespace

int ZEMTrace::DeclareChannel(const char* channel, const char* comment, Stream stream, int mode, int size) {
  if (!channel || !*channel) return -1;
  auto [it, added] = Declarations().try_emplace(channel);
  if (!added) return -1;
  // Any stream value other than Stdout is stored as Stderr.
  it->second = Declaration{channel, comment ? comment : "", stream == Stdout ? Stdout : Stderr, mode, size};
  return 0;
}

const ZEMTrace::Declaration* ZEMTrace::GetDeclaration(const char* channel) {
  if (!channel) return nullptr;
  auto& all = Declarations();
  auto it = all.find(std::string_view(channel));
  // Entries are never removed, so the pointer stays valid.
  return it == all.end() ? nullptr : &it->second;
}

ZEMTrace::Stream ZEMTrace::GetStream() const {
  // Looked up on each call, so a declaration made after the object still redirects it.
  const Declaration* declared = GetDeclaration(_channel.c_str());
  return declared ? declared->stream : _stream;
}

ZEMTrace::ZEMTrace(const char* channel, const char* title, Stream stream, int)
    : _channel(channel ? channel : ""), _title(title ? title : ""), _stream(stream == Stdout ? Stdout : Stderr) {}

bool ZEMTrace::IsChannelActive(const char* channel) {
  if (!channel || !*channel) return false;
  const Activation& a = CurrentActivation();
  // Replaces the initial -1, so later IsActive calls can stop at a plain load when this is 0.
  _anyChannel = a.all || !a.channels.empty() ? 1 : 0;
  if (a.all) return true;
  return !a.channels.empty() && a.channels.count(std::string_view(channel)) != 0;
}

void ZEMTrace::ResetActivation() {
  TheActivation().reset();
  // Must go back to -1 together with the activation; a 0 left here would keep IsActive from ever
  // reading the variable again.
  _anyChannel = -1;
}

// Set at compile time, so trace objects used by other static initializers already find -1 and take
// the full check.
std::atomic<int> ZEMTrace::_anyChannel{-1};

bool ZEMTrace::IsActiveNamed() const { return IsChannelActive(_channel.c_str()); }

void ZEMTrace::Trace(const char* format, ...) const {
  if (!format || !IsActive()) return;
  FILE* out = GetStream() == Stdout ? stdout : stderr;
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
  std::fflush(out);
}
