/*
 * Wraps a Linux file descriptor with positioned reads and writes and byte-range locks between its
 * users. KilitDene and BaskasiKilitli answer at once; KilitAl and BekleyerekOku repeat them
 * through a TBekleyici until the range is free or the wait ends with EBeklemeBitti. Locks belong
 * to the open handle, so Kapat gives them up.
 */
#include "import/legacy/PaylasimliDosya.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EskiDosya {

namespace {

// Milliseconds since the first call, from a steady timer, so setting the system clock cannot
// shorten or lengthen a wait.
int64_t SimdiMs() {
    static QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}

QString SistemHatasi(int hata) {
    return QString::fromLocal8Bit(std::strerror(hata));
}

} // namespace

// Keeps a reference to the settings, which must outlive this object. The time limit counts from
// construction, not from the first sleep.
TBekleyici::TBekleyici(const TBeklemeAyari& ayar, QString neden)
    : fAyar(ayar), fNeden(std::move(neden)), fBaslangic(SimdiMs()) {}

// Asks the hook first, so a cancel wins over a timeout reached at the same moment. The sleep comes
// last, after which the caller tries again.
void TBekleyici::BirDahaBekle() {
    const int gecen = int(SimdiMs() - fBaslangic);
    if (fAyar.Bekle && !fAyar.Bekle(gecen))
        throw EBeklemeBitti(QStringLiteral("%1 beklenirken işlem iptal edildi.").arg(fNeden), true);
    if (gecen >= fAyar.ZamanAsimiMs)
        throw EBeklemeBitti(QStringLiteral("%1 %2 saniyede serbest kalmadı; başka bir bilgisayar kullanıyor "
                                           "olabilir. Daha sonra yeniden deneyin.")
                                .arg(fNeden)
                                .arg((fAyar.ZamanAsimiMs + 999) / 1000),
                            false);
    // At least one millisecond, so a zero interval does not become a busy loop.
    QThread::msleep(std::max(1, fAyar.AraMs));
}

// Only the file name is matched without regard to case; the folder part must be right as given. Of
// several candidates, the first in the folder listing is taken.
QString DosyaBul(const QString& yol) {
    if (yol.isEmpty() || QFileInfo::exists(yol)) return yol;
    const QFileInfo fi(yol);
    QDir klasor = fi.dir();
    const QStringList adlar = klasor.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& ad : adlar)
        if (ad.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return klasor.filePath(ad);
    return yol;
}

bool TPaylasimliDosya::Ac(const QString& yol, bool olustur) {
    Kapat();
    const QByteArray ad = QFile::encodeName(yol);
    // Write access is needed for exclusive locks, so a read-only file is refused. O_CLOEXEC keeps
    // child processes from inheriting the handle, which would hold its locks after Kapat.
    int bayrak = O_RDWR | O_CLOEXEC;
    if (olustur) bayrak |= O_CREAT | O_TRUNC;
    const int fd = ::open(ad.constData(), bayrak, 0666);
    if (fd < 0) {
        fHata = SistemHatasi(errno);
        return false;
    }
    fFd = fd;
    fYol = yol;
    fHata.clear();
    return true;
}

void TPaylasimliDosya::Kapat() {
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
}

int64_t TPaylasimliDosya::Boyut() const {
    struct stat st {};
    if (fFd < 0 || ::fstat(fFd, &st) != 0) return 0;
    return st.st_size;
}

bool TPaylasimliDosya::BoyutAyarla(int64_t boyut) {
    return fFd >= 0 && ::ftruncate(fFd, boyut) == 0;
}

// Repeats short reads until adet bytes have arrived or the file ends, so a smaller count means end
// of file or an error after some bytes were read.
int64_t TPaylasimliDosya::Oku(int64_t konum, void* hedef, int64_t adet) const {
    if (fFd < 0 || konum < 0) return -1;
    int64_t toplam = 0;
    auto* p = static_cast<char*>(hedef);
    while (toplam < adet) {
        const ssize_t n = ::pread(fFd, p + toplam, size_t(adet - toplam), konum + toplam);
        if (n < 0) {
            if (errno == EINTR) continue;
            return toplam > 0 ? toplam : -1;
        }
        if (n == 0) break;
        toplam += n;
    }
    return toplam;
}

int64_t TPaylasimliDosya::Yaz(int64_t konum, const void* kaynak, int64_t adet) {
    if (fFd < 0 || konum < 0) return -1;
    int64_t toplam = 0;
    const auto* p = static_cast<const char*>(kaynak);
    while (toplam < adet) {
        const ssize_t n = ::pwrite(fFd, p + toplam, size_t(adet - toplam), konum + toplam);
        if (n < 0) {
            if (errno == EINTR) continue;
            fHata = SistemHatasi(errno);
            return toplam > 0 ? toplam : -1;
        }
        if (n == 0) break;
        toplam += n;
    }
    return toplam;
}

namespace {

struct flock Aralik(short tur, int64_t konum, int64_t adet) {
    struct flock f {};
    f.l_type = tur;
    f.l_whence = SEEK_SET;
    f.l_start = konum;
    f.l_len = adet; // 0 would mean "to the end and beyond": callers never pass it
    // Handle-owned locks require a zero process id; the system rejects the request otherwise.
    f.l_pid = 0;
    return f;
}

} // namespace

bool TPaylasimliDosya::KilitDene(int64_t konum, int64_t adet) {
    if (adet <= 0) return true;
    struct flock f = Aralik(F_WRLCK, konum, adet);
    if (::fcntl(fFd, F_OFD_SETLK, &f) == 0) return true;
    // These two codes mean another handle holds part of the range, which is an ordinary answer.
    // Other errors throw, so that KilitAl does not wait for something that will never clear.
    if (errno == EAGAIN || errno == EACCES) return false;
    throw Exception(QStringLiteral("\"%1\" dosyası kilitlenemedi: %2").arg(fYol, SistemHatasi(errno)));
}

void TPaylasimliDosya::KilitBirak(int64_t konum, int64_t adet) {
    if (adet <= 0 || fFd < 0) return;
    struct flock f = Aralik(F_UNLCK, konum, adet);
    ::fcntl(fFd, F_OFD_SETLK, &f);
}

bool TPaylasimliDosya::BaskasiKilitli(int64_t konum, int64_t adet) const {
    if (adet <= 0 || fFd < 0) return false;
    // Probes with a shared lock, which conflicts only with exclusive ones, and takes nothing.
    struct flock f = Aralik(F_RDLCK, konum, adet);
    if (::fcntl(fFd, F_OFD_GETLK, &f) != 0) return false;
    return f.l_type != F_UNLCK;
}

// The waiter is made only after a first refusal, so a free range costs one call and its time limit
// starts with the actual wait.
void TPaylasimliDosya::KilitAl(int64_t konum, int64_t adet, const TBeklemeAyari& ayar) {
    if (KilitDene(konum, adet)) return;
    TBekleyici bekleyici(ayar, QStringLiteral("\"%1\" dosyasındaki kilit").arg(fYol));
    do
        bekleyici.BirDahaBekle();
    while (!KilitDene(konum, adet));
}

int64_t TPaylasimliDosya::BekleyerekOku(int64_t konum, void* hedef, int64_t adet,
                                        const TBeklemeAyari& ayar) const {
    if (BaskasiKilitli(konum, adet)) {
        TBekleyici bekleyici(ayar, QStringLiteral("\"%1\" dosyasındaki kilit").arg(fYol));
        do
            bekleyici.BirDahaBekle();
        while (BaskasiKilitli(konum, adet));
    }
    return Oku(konum, hedef, adet);
}

} // namespace EskiDosya
