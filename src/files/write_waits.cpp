/*
 * Holds one borrowed pointer per thread, which each WaitingForDisk copies when built, so its begin
 * and end reach the same object even if the thread's pointer changes meanwhile.
 */
#include "files/write_waits.h"

namespace tavolux {

namespace {
thread_local WriteWaits* threadWaits = nullptr;
}  // namespace

WriteWaits* SetThreadWriteWaits(WriteWaits* waits) {
  WriteWaits* previous = threadWaits;
  threadWaits = waits;
  return previous;
}

WaitingForDisk::WaitingForDisk() : waits_(threadWaits) {
  if (waits_) waits_->BeginWaiting();
}

WaitingForDisk::~WaitingForDisk() {
  if (waits_) waits_->EndWaiting();
}

}  // namespace tavolux
