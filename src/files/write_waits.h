#pragma once
// The waits of a file write: flushing the new file to disk, giving it its
// name and flushing the folder.  A program that draws several outputs at
// once on a fixed number of processors hands its processor to another
// drawing while a thread waits: it gives that thread a WriteWaits, told when
// the waits begin and when they end.
namespace tavolux {

class WriteWaits {
 public:
  virtual ~WriteWaits() = default;
  virtual void BeginWaiting() = 0;  // the thread is about to wait for the disk
  virtual void EndWaiting() = 0;    // the thread computes again
};

// Gives the calling thread its WriteWaits (nullptr: none); returns the one
// it had.
WriteWaits* SetThreadWriteWaits(WriteWaits* waits);

// Tells the calling thread's WriteWaits, if any, for as long as it lives.
class WaitingForDisk {
 public:
  WaitingForDisk();
  ~WaitingForDisk();
  WaitingForDisk(const WaitingForDisk&) = delete;
  WaitingForDisk& operator=(const WaitingForDisk&) = delete;

 private:
  WriteWaits* waits_;
};

}  // namespace tavolux
