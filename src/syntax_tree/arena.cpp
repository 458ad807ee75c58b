/*
 * Implements the arena's out-of-line parts. Blocks form a list, newest first, and only the newest
 * ordinary block feeds the bump range свободно_ to конец_. Unwinding to a mark frees blocks until
 * the marked head and restores the range and counters.
 */
#include "syntax_tree/arena.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace тувра {

namespace {

constexpr std::size_t первый_блок = 4 * 1024;
// Past this, blocks stop doubling: a big tree costs more blocks, not ever larger ones.
constexpr std::size_t наибольший_блок = 1024 * 1024;

}  // namespace

Арена::Арена(Арена&& другая) noexcept
    : блоки_(std::exchange(другая.блоки_, nullptr)),
      свободно_(std::exchange(другая.свободно_, nullptr)),
      конец_(std::exchange(другая.конец_, nullptr)),
      следующий_размер_(std::exchange(другая.следующий_размер_, 0)),
      занято_(std::exchange(другая.занято_, 0)) {}

Арена& Арена::operator=(Арена&& другая) noexcept {
  // Without this, a self-move would free every block and then take back the fields it had just
  // cleared.
  if (this == &другая) return *this;
  освободить();
  блоки_ = std::exchange(другая.блоки_, nullptr);
  свободно_ = std::exchange(другая.свободно_, nullptr);
  конец_ = std::exchange(другая.конец_, nullptr);
  следующий_размер_ = std::exchange(другая.следующий_размер_, 0);
  занято_ = std::exchange(другая.занято_, 0);
  return *this;
}

Арена::~Арена() { освободить(); }

// A mark with no blocks unwinds every block, while the next block size and the byte count stay
// unchanged.
void Арена::освободить() noexcept { вернуться_к(Отметка{nullptr, nullptr, nullptr, следующий_размер_, занято_}); }

void Арена::вернуться_к(const Отметка& отметка) noexcept {
  while (блоки_ != отметка.блоки) {
    Блок* прежний = блоки_->прежний;
    // Buffers taken over by принять_список come from malloc; every other block comes from operator
    // new.
    if (блоки_->от_malloc) {
      std::free(блоки_);
    } else {
      ::operator delete(static_cast<void*>(блоки_));
    }
    блоки_ = прежний;
  }
  свободно_ = отметка.свободно;
  конец_ = отметка.конец;
  следующий_размер_ = отметка.следующий_размер;
  занято_ = отметка.занято;
}

void* Арена::из_нового_блока(std::size_t размер, std::size_t выравнивание) {
  if (следующий_размер_ == 0) следующий_размер_ = первый_блок;
  const std::size_t нужно = sizeof(Блок) + размер + выравнивание;
  // For example, with a next size of 8192 and a 16-byte Блок, a 3000-byte request aligned to 8
  // needs 3024 bytes, which is more than 2048, so it gets a block of exactly that size.
  const bool отдельно = свободно_ != nullptr && нужно > следующий_размер_ / 4;
  const std::size_t объём = отдельно ? нужно : std::max(следующий_размер_, нужно);
  auto* блок = static_cast<Блок*>(::operator new(объём));
  блок->прежний = блоки_;
  блок->от_malloc = false;
  блоки_ = блок;
  char* начало = reinterpret_cast<char*>(блок) + sizeof(Блок);
  if (отдельно) {
    // A big list takes a block of its own; the open block keeps serving small requests.
    const auto адрес = reinterpret_cast<std::uintptr_t>(начало);
    const std::uintptr_t выровнено = (адрес + (выравнивание - 1)) & ~static_cast<std::uintptr_t>(выравнивание - 1);
    занято_ += размер;
    return начало + (выровнено - адрес);
  }
  if (следующий_размер_ < наибольший_блок) следующий_размер_ *= 2;
  свободно_ = начало;
  конец_ = reinterpret_cast<char*>(блок) + объём;
  // The new block has room for the header, the size and the worst-case padding, so the fast path
  // now succeeds.
  return выделить(размер, выравнивание);
}

std::string_view Арена::текст(std::string_view текст) {
  // An empty text takes no room.
  if (текст.empty()) return {};
  char* место = static_cast<char*>(выделить(текст.size(), 1));
  std::memcpy(место, текст.data(), текст.size());
  return {место, текст.size()};
}

}  // namespace тувра
