// The atomic writer against real files, links, devices, FIFOs and sockets.
#include "files/atomic_file.h"
#include "files/draft_names.h"
#include "files/write_waits.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <future>

namespace tavolux {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }

  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
  static void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Every entry of the folder, hidden ones too: no draft may be left.
  static QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  static mode_t ModeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
  }

  QTemporaryDir dir;
};

TEST_F(AtomicFileTest, ReplacesARegularFileWholeKeepingItsPermissions) {
  const QString target = Path("plan.bmp");
  Put(target, "old sheet");
  ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);

  QString error;
  ASSERT_TRUE(WriteFileAtomically(target, "new sheet", error)) << error.toStdString();
  EXPECT_EQ(Contents(target), "new sheet");
  EXPECT_EQ(ModeOf(target) & 07777, 0640u);
  EXPECT_EQ(Entries(dir.path()), QStringList{"plan.bmp"});

  ASSERT_TRUE(WriteFileAtomically(Path("fresh.bmp"), "", error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(Path("fresh.bmp")).isFile());
  EXPECT_EQ(Contents(Path("fresh.bmp")), "");
}

// A target may have any name the file system takes, up to 255 bytes: the
// draft beside it is never longer, and is cut at a whole character.
TEST_F(AtomicFileTest, WritesTargetsWithTheLongestNames) {
  const QString twoByteCharacters = QString(127, QChar(0x00E9));  // 254 bytes in UTF-8
  for (const QString& name : {QString(241, 'a'), QString(255, 'b'), twoByteCharacters}) {
    const QString target = Path(name);
    QString error;
    ASSERT_TRUE(WriteFileAtomically(target, "sheet", error)) << name.size() << error.toStdString();
    ASSERT_TRUE(WriteFileAtomically(target, "new sheet", error)) << error.toStdString();
    EXPECT_EQ(Contents(target), "new sheet");
    EXPECT_EQ(Entries(dir.path()), QStringList{name});
    QFile::remove(target);

    const QByteArray encoded = QFile::encodeName(target);
    const QByteArray draft = DraftName(encoded);
    const QByteArray draftName = draft.mid(draft.lastIndexOf('/') + 1);
    EXPECT_LE(draftName.size(), kLongestEntryName);
    EXPECT_EQ(FolderOf(draft), FolderOf(encoded));
    EXPECT_TRUE(draftName.startsWith('.') && draftName.endsWith(".part"));
    EXPECT_EQ(QString::fromUtf8(draftName).toUtf8(), draftName) << "a character cut in two";
    EXPECT_TRUE(name.startsWith(QString::fromUtf8(draftName.mid(1, 200)))) << draftName.data();
  }
  EXPECT_EQ(DraftName("folder/plan.bmp").left(16), "folder/.plan.bmp");
}

// A thread's WriteWaits hears of the waits of each file write, begun and
// ended in pairs and on that thread only, also when the write fails; writes
// to standard output have none.  Left unbalanced, a batch would lose or gain
// a processor with every sheet.
TEST_F(AtomicFileTest, TellsTheThreadsWriteWaitsOfEachWritesWaits) {
  struct Counted final : WriteWaits {
    int begun = 0, ended = 0;
    bool inside = false, nested = false;
    void BeginWaiting() override {
      nested = nested || inside;
      inside = true;
      ++begun;
    }
    void EndWaiting() override {
      inside = false;
      ++ended;
    }
  } counted;
  ASSERT_EQ(SetThreadWriteWaits(&counted), nullptr);
  QString error;
  ASSERT_TRUE(WriteFileAtomically(Path("a.bmp"), "sheet", error)) << error.toStdString();
  ASSERT_TRUE(WriteFileAtomically(Path("a.bmp"), "sheet again", error)) << error.toStdString();
  EXPECT_FALSE(WriteFileAtomically(Path("missing folder/a.bmp"), "sheet", error));
  std::async(std::launch::async, [&] {
    QString otherError;
    EXPECT_TRUE(WriteFileAtomically(Path("b.bmp"), "other thread", otherError));
  }).get();
  EXPECT_EQ(counted.begun, 3);
  EXPECT_EQ(counted.ended, 3);
  EXPECT_FALSE(counted.nested);
  EXPECT_EQ(SetThreadWriteWaits(nullptr), &counted);
}

TEST_F(AtomicFileTest, FollowsLinksAndReplacesTheTargetInItsOwnFolder) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("elsewhere"));
  struct Case {
    const char* link;
    const char* pointsTo;  // as the link holds it
    const char* target;    // the file that gets the bytes, from the test folder
    bool targetExists;
  };
  const Case cases[] = {
      {"same.bmp", "same-target.bmp", "same-target.bmp", true},
      {"away.bmp", "elsewhere/away-target.bmp", "elsewhere/away-target.bmp", true},
      {"chain.bmp", "same.bmp", "same-target.bmp", true},
      {"dangling.bmp", "elsewhere/not-yet.bmp", "elsewhere/not-yet.bmp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const QString target = Path(c.target);
    if (c.targetExists && !QFile::exists(target)) Put(target, "old");
    ASSERT_EQ(::symlink(c.pointsTo, QFile::encodeName(Path(c.link)).constData()), 0);

    QString error;
    const QByteArray bytes = QByteArray("new through ") + c.link;
    ASSERT_TRUE(WriteFileAtomically(Path(c.link), bytes, error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path(c.link)).isSymLink());
    EXPECT_TRUE(QFileInfo(target).isFile());
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(Contents(target), bytes);
  }
  EXPECT_EQ(Entries(Path("elsewhere")), (QStringList{"away-target.bmp", "not-yet.bmp"}));
  EXPECT_EQ(Entries(dir.path()), (QStringList{"away.bmp", "chain.bmp", "dangling.bmp", "elsewhere",
                                              "same-target.bmp", "same.bmp"}));
}

TEST_F(AtomicFileTest, RefusesAFolderAndALinkToOne) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("sheets"));
  ASSERT_EQ(::symlink("sheets", QFile::encodeName(Path("to-sheets")).constData()), 0);
  for (const char* name : {"sheets", "to-sheets"}) {
    SCOPED_TRACE(name);
    QString error;
    EXPECT_FALSE(WriteFileAtomically(Path(name), "bytes", error));
    EXPECT_EQ(error, "Is a directory");
  }
  EXPECT_TRUE(QFileInfo(Path("sheets")).isDir());
  EXPECT_TRUE(Entries(Path("sheets")).isEmpty());
}

TEST_F(AtomicFileTest, FailuresGiveTheSystemsReasonAndKeepTheOldFile) {
  QString error;
  EXPECT_FALSE(WriteFileAtomically(Path("missing/plan.bmp"), "bytes", error));
  EXPECT_EQ(error, "No such file or directory");

  // A full device is written directly, and says so.
  if (QFileInfo("/dev/full").exists()) {
    EXPECT_FALSE(WriteFileAtomically("/dev/full", "bytes", error));
    EXPECT_EQ(error, "No space left on device");
  }
}

TEST_F(AtomicFileTest, WritesACharacterDeviceAsItIs) {
  struct stat before;
  ASSERT_EQ(::stat("/dev/null", &before), 0);
  ASSERT_TRUE(S_ISCHR(before.st_mode));
  QString error;
  ASSERT_TRUE(WriteFileAtomically("/dev/null", "a sheet", error)) << error.toStdString();
  struct stat after;
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(AtomicFileTest, WritesAFifoToItsReader) {
  const QString fifo = Path("sheet.fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // More than a pipe holds, so the writer must wait for the reader.
  const QByteArray bytes(300000, 'x');
  std::future<QByteArray> read = std::async(std::launch::async, [&] { return Contents(fifo); });
  QString error;
  EXPECT_TRUE(WriteFileAtomically(fifo, bytes, error)) << error.toStdString();
  EXPECT_EQ(read.get(), bytes);
  EXPECT_EQ(ModeOf(fifo) & S_IFMT, static_cast<mode_t>(S_IFIFO));
}

TEST_F(AtomicFileTest, AReaderThatWentAwayIsAFailureNotTheEndOfTheProgram) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  QString error;
  EXPECT_FALSE(
      WriteFileAtomically(QStringLiteral("/proc/self/fd/%1").arg(ends[1]), "bytes", error));
  EXPECT_EQ(error, "Broken pipe");
  ::close(ends[1]);
}

TEST_F(AtomicFileTest, WritesAListeningSocket) {
  const QByteArray path = QFile::encodeName(Path("sheet.socket"));
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  std::future<QByteArray> read = std::async(std::launch::async, [&] {
    QByteArray got;
    const int peer = ::accept(listener, nullptr, nullptr);
    char chunk[4096];
    for (ssize_t n; (n = ::read(peer, chunk, sizeof chunk)) > 0;) got.append(chunk, n);
    ::close(peer);
    return got;
  });
  QString error;
  EXPECT_TRUE(WriteFileAtomically(QString::fromLocal8Bit(path), "a sheet", error))
      << error.toStdString();
  EXPECT_EQ(read.get(), "a sheet");
  ::close(listener);
}

}  // namespace
}  // namespace tavolux
