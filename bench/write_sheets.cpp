// The floor under writing plan sheets: COUNT files of BYTES bytes each
// (name N.bmp) written into FOLDER through the program's atomic writer
// (flushed to disk, put in place, the folder flushed), from THREADS threads
// at once, as a batch writes its sheets, with nothing drawn.  Used by
// bench/run as the baseline of the batch: what the disk takes for the bytes.
//   write_sheets FOLDER COUNT BYTES THREADS
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "files/atomic_file.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: write_sheets FOLDER COUNT BYTES THREADS\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const int count = std::atoi(argv[2]);
  const QByteArray bytes(std::atoi(argv[3]), 'x');
  const int threads = std::max(1, std::atoi(argv[4]));
  std::atomic<int> next{0};
  std::atomic<bool> failed{false};
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t) {
    writers.emplace_back([&] {
      for (int i = next++; i < count; i = next++) {
        QString error;
        if (!tavolux::WriteFileAtomically(folder + "/" + QString::number(i) + ".bmp", bytes,
                                          error)) {
          std::fprintf(stderr, "write_sheets: %s\n", qPrintable(error));
          failed = true;
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  return failed ? 1 : 0;
}
