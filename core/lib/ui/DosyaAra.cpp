#include "core/lib/ui/DosyaAra.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Only a to z are folded, as the masks are.
QString AsciiBuyuk(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return r;
}

QByteArray AsciiBuyuk(QByteArray b) {
    for (char& c : b)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return b;
}

bool TumDosyalarMaskesi(const QString& m) {
    return m == u"*.*" || m == u"*" || m == u"*." || m == u".*";
}

double PaketliTarih(const QDateTime& t) {
    const QDate d = t.date();
    const QTime z = t.time();
    const uint32_t tarih =
        uint32_t(std::max(0, d.year() - 1980)) << 9 | uint32_t(d.month()) << 5 | uint32_t(d.day());
    const uint32_t saat = uint32_t(z.hour()) << 11 | uint32_t(z.minute()) << 5 | uint32_t(z.second() / 2);
    return double(tarih << 16 | saat);
}

uint32_t OzNitelikleri(const QFileInfo& f) {
    uint32_t a = 0x20;
    if (!f.isWritable()) a |= 0x01;
    if (f.fileName().startsWith(u'.')) a |= 0x02;
    return a;
}

} // namespace

void TDosyaListesi::AssignTo(QStringList& Hedef) const {
    Hedef.clear();
    AddTo(&Hedef);
}

void TDosyaListesi::AddTo(QStringList* Hedef) const {
    if (!Hedef) return;
    for (const TDosyaListesiOgesi& o : fOgeler)
        Hedef->append(o.Klasor + o.DosyaAdi);
}

QString KlasorSonunaBoluEkle(const QString& Yol) {
    return Yol.endsWith(u'/') ? Yol : Yol + u'/';
}

QString UzantiNoktasiniAt(const QString& Uzanti) {
    return Uzanti.startsWith(u'.') ? Uzanti.mid(1) : Uzanti;
}

int JokerliKonum(const QString& Desen, const QString& Metin) {
    if (Desen.size() > Metin.size()) return 0;
    for (qsizetype i = 0; i + Desen.size() <= Metin.size(); ++i) {
        bool uyar = true;
        for (qsizetype j = 0; j < Desen.size() && uyar; ++j)
            uyar = Desen[j] == u'?' || Desen[j] == u'*' || Desen[j] == Metin[i + j];
        if (uyar) return int(i + 1);
    }
    return 0;
}

bool JokerliEslesir(const QString& Metin, const QString& Desen) {
    if (Desen.isEmpty() || Desen == u"*" || Desen == u"**") return true;
    const bool bas = Desen.startsWith(u'*'), son = Desen.endsWith(u'*');
    if (bas && !son) {
        const QString r = Desen.mid(1);
        const int k = JokerliKonum(r, Metin);
        return k > 0 && k - 1 + r.size() == Metin.size();
    }
    if (son && !bas) return JokerliKonum(Desen.chopped(1), Metin) == 1;
    if (!bas && !son) return Desen.size() == Metin.size() && JokerliKonum(Desen, Metin) == 1;
    return JokerliKonum(Desen.mid(1, Desen.size() - 2), Metin) > 0;
}

bool DosyaAdiMaskeyeUyar(const QString& DosyaAdi, const QString& Maske) {
    auto ayir = [](const QString& s, QString& ad, QString& uzanti) {
        const qsizetype n = s.lastIndexOf(u'.');
        ad = n < 0 ? s : s.left(n);
        uzanti = n < 0 ? QString() : UzantiNoktasiniAt(s.mid(n));
    };
    QString ad, uz, mAd, mUz;
    ayir(DosyaAdi, ad, uz);
    ayir(Maske, mAd, mUz);
    return JokerliEslesir(ad, mAd) && JokerliEslesir(uz, mUz);
}

void TDosyaAra::Bekleme() {
    if (!Bekle) QCoreApplication::processEvents();
}

void TDosyaAra::Basla() {
    for (QString& m : fIstenmeyen)
        m = AsciiBuyuk(m);
    for (QString& m : fDosyaTuru)
        m = AsciiBuyuk(m);
    fSaat.start();
    fBitisMs = -1;
    DosyaListesi.Clear();
    fGezilen.clear();
    if (Basladi) Basladi(this);
    fAriyor = true;
    fDurdur = false;
    if (fDosyaTuru.join(QString()).trimmed().isEmpty()) fDosyaTuru = {QStringLiteral("*.*")};
    if (BaslamaYeri.trimmed().isEmpty()) BaslamaYeri = QDir::homePath();
    BaslamaYeri = KlasorSonunaBoluEkle(BaslamaYeri);
    fBaslamaGercek = KlasorSonunaBoluEkle(QFileInfo(BaslamaYeri).canonicalFilePath());
    KlasorTara(BaslamaYeri);
    fBitisMs = fSaat.elapsed();
    if (Bitti) Bitti(this);
    fDurdur = false;
    fAriyor = false;
}

TDateTime TDosyaAra::Sure() const {
    if (!fSaat.isValid()) return TDateTime();
    const int64_t ms = fBitisMs >= 0 ? fBitisMs : fSaat.elapsed();
    return TDateTime(double(ms) / 86400000.0);
}

void TDosyaAra::KlasorTara(const QString& KlasorAdi) {
    const QString k = KlasorSonunaBoluEkle(KlasorAdi);
    // A folder reached again through a link (a link to a parent makes a loop) is not walked again.
    const QString gercek = QFileInfo(k).canonicalFilePath();
    if (gercek.isEmpty() || fGezilen.contains(gercek)) return;
    if (BaslamaYeriIcinde && !KlasorSonunaBoluEkle(gercek).startsWith(fBaslamaGercek)) return;
    fGezilen.insert(gercek);
    if (Klasor) Klasor(this, k);
    if (AltKlasorler) {
        const QStringList altlar = QDir(k).entryList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QString& ad : altlar) {
            if (ad.startsWith(u'.')) continue;
            if (fDurdur) return;
            Bekleme();
            KlasorTara(k + ad);
        }
    }
    KlasordekiDosyalar(k);
}

void TDosyaAra::KlasordekiDosyalar(const QString& KlasorAdi) {
    const QString k = KlasorSonunaBoluEkle(KlasorAdi);
    QDir d(k);
    d.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    d.setSorting(QDir::Unsorted);
    bool maskeTesti = false;
    if (fDosyaTuru.size() == 1) {
        // One mask: the listing itself matches it, letter case aside.
        if (!TumDosyalarMaskesi(fDosyaTuru.first())) d.setNameFilters({fDosyaTuru.first()});
    } else {
        maskeTesti = std::any_of(fDosyaTuru.begin(), fDosyaTuru.end(),
                                 [](const QString& m) { return !TumDosyalarMaskesi(m); });
    }
    for (const QFileInfo& f : d.entryInfoList()) {
        Bekleme();
        if (fDurdur) return;
        const QString buyuk = AsciiBuyuk(f.fileName());
        if (maskeTesti && std::none_of(fDosyaTuru.begin(), fDosyaTuru.end(),
                                       [&](const QString& m) { return DosyaAdiMaskeyeUyar(buyuk, m); }))
            continue;
        if (std::any_of(fIstenmeyen.begin(), fIstenmeyen.end(),
                        [&](const QString& m) { return DosyaAdiMaskeyeUyar(buyuk, m); }))
            continue;
        const int64_t boyut = f.size();
        if (BoyutEnAz > 0 && boyut < BoyutEnAz) continue;
        if (BoyutEnFazla > 0 && boyut > BoyutEnFazla) continue;
        if (!IcindeAranacak.isEmpty() && DosyaIcindeAra(k + f.fileName(), IcindeAranacak, 0) < 1) continue;
        TDosyaListesiOgesi& o = DosyaListesi.Add();
        o.Klasor = k;
        o.DosyaAdi = f.fileName();
        o.Tarih = PaketliTarih(f.lastModified());
        o.Boyut = int32_t(uint32_t(uint64_t(boyut) & 0xFFFFFFFFu));
        o.OzNitelik = OzNitelikleri(f);
        if (Dosya) Dosya(this, k, o);
    }
}

int64_t TDosyaAra::DosyaIcindeAra(const QString& DosyaAdi, const QString& Metin, int64_t Baslangic) {
    const QFileInfo fi(DosyaAdi);
    if (!fi.exists()) return 0;
    if (IcindeAraniyor) IcindeAraniyor(this, KlasorSonunaBoluEkle(fi.absolutePath()), fi.fileName());
    const QString metin = BuyukKucukHarf ? AsciiBuyuk(Metin) : Metin;
    if (metin.isEmpty()) return 0;
    QFile f(DosyaAdi);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // The text as the file may hold it: UTF-8, or 16-bit units (little-endian).
    const QByteArray utf8 = metin.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char*>(metin.utf16()), metin.size() * 2);
    const qsizetype uzun = std::max(utf8.size(), utf16.size());
    const int64_t boyut = f.size();
    if (boyut < utf8.size()) return 0;
    constexpr qint64 Blok = 65536;
    int64_t bas = std::max<int64_t>(0, Baslangic);
    while (bas < boyut) {
        if (!f.seek(bas)) return 0;
        QByteArray b = f.read(Blok);
        if (b.isEmpty()) break;
        if (BuyukKucukHarf) b = AsciiBuyuk(b);
        qsizetype i = b.indexOf(utf8);
        if (i < 0) i = b.indexOf(utf16);
        if (i >= 0) return bas + i + 1;
        // Blocks overlap by the text's length so that a text across two blocks is found.
        if (bas + b.size() >= boyut || fDurdur) break;
        bas += std::max<int64_t>(1, b.size() - uzun);
        Bekleme();
    }
    return 0;
}
