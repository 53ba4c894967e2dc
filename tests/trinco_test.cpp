// The wait for a folder's lock that another holder keeps: what it tells whoever shows it, and in what order,
// also when the start of the showing fails.
#include "trinco.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "pasta_temporaria.h"

namespace {

// The descriptors open in this process.
int descritores() {
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  while (readdir(d)) ++n;
  closedir(d);
  return n;
}

// Keeps a log of what the wait tells: "a" for atende, "C" comeca, "A" acaba. The holder's lock is freed at
// the first atende after comeca; comeca throws with falha.
struct Registo : AvisoEspera {
  std::string log;
  int dono = -1;
  bool falha = false;
  std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now(), comecou;
  void comeca() override {
    log += "C";
    comecou = std::chrono::steady_clock::now();
    if (falha) throw 1;
  }
  void atende() override {
    if (!log.empty() && log.back() == 'C') flock(dono, LOCK_UN);
    if (log.empty() || log.back() != 'a') log += "a";
  }
  void acaba() override { log += "A"; }
};

// Another descriptor of the folder holds its lock, as another program would.
TEST(Trinco, TheWaitIsToldAtEachStepThenAfterASecondThenAtItsEnd) {
  PastaTemporaria pasta;
  for (bool falha : {false, true}) {
    Registo r;
    r.falha = falha;
    r.dono = open(".", O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(r.dono, LOCK_EX), 0);
    avisa_espera(&r);
    const int pasta_fd = open(".", O_RDONLY | O_DIRECTORY);
    const int antes = descritores();
    if (falha) {
      EXPECT_THROW(TrincoPasta t(pasta_fd), int);
      EXPECT_EQ(r.log, "aCA") << "acaba told when comeca throws";
      EXPECT_EQ(descritores(), antes) << "the wait's descriptor closed";
    } else {
      TrincoPasta t(pasta_fd);
      EXPECT_EQ(r.log, "aCaA");
    }
    EXPECT_GE(r.comecou - r.inicio, std::chrono::milliseconds(1000));
    avisa_espera(nullptr);
    close(pasta_fd);
    close(r.dono);
  }
}

}  // namespace
