#include "modules/registers/YazarKasaBaglantisi.h"

#include "modules/documents/YazarKasaIletisimi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cmath>

namespace YazarKasalar {

QString ModelAdi(int Model) {
    switch (Model) {
    case ykmSanalYazarKasa:
        return QStringLiteral("BELVORAN Sanal Yazar Kasa");
    case ykmHuginAlphaER425TX:
        return QStringLiteral("Hugin Alpha ER-425TX");
    case ykmFacitER495T:
        return QStringLiteral("Facit ER-495T");
    default:
        return QString::number(Model);
    }
}

TPLUBilgisi& TPLUListesi::Add() {
    fItems.append(TPLUBilgisi{});
    return fItems.last();
}

TPLUBilgisi& TPLUListesi::Ekle(const QString& Barkod, const QString& UrunAdi, uint16_t Departman,
                               Currency Fiyat) {
    TPLUBilgisi& b = Add();
    b.Barkod = Barkod;
    b.UrunAdi = UrunAdi;
    b.Departman = Departman;
    b.Fiyati = Fiyat;
    return b;
}

TPLUBilgisi* TPLUListesi::Bul(const QString& Barkod) {
    for (auto& b : fItems)
        if (b.Barkod == Barkod) return &b;
    return nullptr;
}

namespace {

// Keeps digits, turns the separators into '.', and puts a '-' in front for a negative number.
QString SayiMetni(const QString& Metin) {
    int isaret = 0;
    QString s;
    for (int i = 0; i < Metin.size(); ++i) {
        const QChar c = Metin[i];
        if (c == u'-')
            isaret = 2;
        else if (c == u'(' && i == 0)
            isaret += 1;
        else if (c == u')' && i == Metin.size() - 1)
            isaret += 1;
        else if (c >= u'0' && c <= u'9')
            s += c;
        else if (QStringLiteral(",./:;\\").contains(c))
            s += u'.';
    }
    s = s.trimmed();
    if (s.isEmpty() || s == QStringLiteral(".")) s = QStringLiteral("0");
    if (isaret == 2) s.prepend(u'-');
    return s;
}

} // namespace

double PLUSayiOku(const QString& Metin) {
    QString s = SayiMetni(Metin);
    if (s.contains(QStringLiteral(".."))) return 0;
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? d : 0;
}

int PLUTamsayiOku(const QString& Metin) {
    if (Metin.trimmed().isEmpty()) return 0;
    bool ok = false;
    const int n = SayiMetni(Metin).toInt(&ok);
    return ok ? n : 0;
}

int PortNumarasi(const QString& ComPort) {
    int i = int(ComPort.size());
    while (i > 0 && ComPort[i - 1].isDigit())
        --i;
    return PLUTamsayiOku(ComPort.mid(i));
}

QString PLUSatiri(const TPLUBilgisi& Bilgi) {
    const int64_t kurus = int64_t(std::llround(Bilgi.Fiyati.toDouble() * 100.0));
    if (Bilgi.Departman >= 100 || kurus >= 10'000'000'000LL || kurus < 0) return {};
    return Bilgi.Barkod.left(14).leftJustified(14) + u',' + Bilgi.UrunAdi.left(19).leftJustified(19) +
           QStringLiteral(",003,016,124,004,000,") + QStringLiteral("0").leftJustified(14) + u',' +
           QString::number(Bilgi.Departman).rightJustified(2, u'0') + u',' +
           QString::number(kurus).rightJustified(10, u'0');
}

TPLUListesi SatisRaporuOku(const QStringList& Satirlar) {
    TPLUListesi l;
    for (int i = 19; i < Satirlar.size(); ++i) {
        const QString& s = Satirlar[i];
        auto alan = [&](int bas, int gen) { return s.mid(bas - 1, gen); };
        TPLUBilgisi& b = l.Add();
        b.UrunAdi = alan(1, 18).trimmed();
        b.Barkod = alan(20, 14).trimmed();
        b.Departman = uint16_t(PLUTamsayiOku(alan(35, 2)));
        b.SatisMiktari = Currency::fromDouble(PLUSayiOku(alan(38, 10)) / 100.0);
        b.SatisTutari = Currency::fromDouble(PLUSayiOku(alan(60, 10)) / 100.0);
        b.KalanStok = Currency::fromDouble(PLUSayiOku(alan(71, 10)) / 100.0);
    }
    return l;
}

namespace {
// The Turkish letters of code page 1254 where Latin-1 has others; the rest of it is Latin-1.
constexpr struct {
    char16_t Harf;
    unsigned char Kod;
} kTurkce[] = {{u'Ğ', 0xD0}, {u'İ', 0xDD}, {u'Ş', 0xDE}, {u'ğ', 0xF0}, {u'ı', 0xFD}, {u'ş', 0xFE}};
} // namespace

QByteArray TransferKodla(const QString& Metin) {
    QByteArray v;
    v.reserve(Metin.size());
    for (QChar c : Metin) {
        char k = '?';
        bool bulundu = false;
        for (auto t : kTurkce)
            if (c.unicode() == t.Harf) {
                k = char(t.Kod);
                bulundu = true;
            }
        if (!bulundu && c.unicode() < 0x100) {
            bool ozel = false;
            for (auto t : kTurkce)
                ozel = ozel || t.Kod == c.unicode();
            if (!ozel) k = char(c.unicode());
        }
        v.append(k);
    }
    return v;
}

QString TransferCoz(const QByteArray& Veri) {
    QString s;
    s.reserve(Veri.size());
    for (char k : Veri) {
        QChar c = QChar(uchar(k));
        for (auto t : kTurkce)
            if (t.Kod == uchar(k)) c = QChar(t.Harf);
        s += c;
    }
    return s;
}

namespace {

// Each model's plug-in and the file its transfers go through.
struct TModelDosyalari {
    TYazarkasaModeli Model;
    const char* Eklenti;
    const char* Transfer;
};
constexpr TModelDosyalari kModelDosyalari[] = {
    {ykmHuginAlphaER425TX, "HuginAlpha.so", "HuginAlpha.txt"},
    {ykmFacitER495T, "Facit495.so", "Facit495.txt"},
};

QString ModelDosyasi(TYazarkasaModeli Model, const char* TModelDosyalari::*Dosya) {
    for (const TModelDosyalari& d : kModelDosyalari)
        if (d.Model == Model) return QString::fromLatin1(d.*Dosya);
    return {};
}

} // namespace

QString EklentiDosyasi(TYazarkasaModeli Model) {
    return ModelDosyasi(Model, &TModelDosyalari::Eklenti);
}

QString TransferDosyasi(TYazarkasaModeli Model) {
    return ModelDosyasi(Model, &TModelDosyalari::Transfer);
}

namespace {

class TEklentiAygiti : public IYazarKasaAygiti {
public:
    explicit TEklentiAygiti(const QString& Yol) {
        // Only an existing file by its absolute path: QLibrary would otherwise search the system.
        const QFileInfo fi(Yol);
        if (!fi.isAbsolute() || !fi.isFile()) return;
        fKutuphane.setFileName(fi.absoluteFilePath());
        if (!fKutuphane.load()) return;
        fPortInit2 = reinterpret_cast<PortInit2>(fKutuphane.resolve("gfiPortInit2"));
        fFormShow = reinterpret_cast<Yalin>(fKutuphane.resolve("gpFormShow"));
        fPluWrite = reinterpret_cast<AygitCagrisi>(fKutuphane.resolve("gfiProgramPluWrite"));
        fReportPluX = reinterpret_cast<AygitCagrisi>(fKutuphane.resolve("gfiReportPluX"));
        fSalesClear = reinterpret_cast<AygitCagrisi>(fKutuphane.resolve("gfiProgramPluSalesClearOnly"));
    }
    ~TEklentiAygiti() override {
        if (fKutuphane.isLoaded()) fKutuphane.unload();
    }
    int32_t PortAc(int32_t Port, int32_t Hiz, int32_t VeriBiti, int32_t DurBiti) override {
        return fPortInit2 ? fPortInit2(Port, Hiz, VeriBiti, DurBiti, 1, 1, 0, 1) : 0;
    }
    void TerminalGoster() override {
        if (fFormShow) fFormShow();
    }
    int32_t PLUYaz(int32_t AygitNo) override { return fPluWrite ? fPluWrite(AygitNo) : 0; }
    int32_t PLURaporu(int32_t AygitNo) override { return fReportPluX ? fReportPluX(AygitNo) : 0; }
    int32_t PLUSatislariniSifirla(int32_t AygitNo) override { return fSalesClear ? fSalesClear(AygitNo) : 0; }
    bool Yuklu() const { return fPortInit2 != nullptr; }

private:
    using PortInit2 = int32_t (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);
    using Yalin = int32_t (*)();
    using AygitCagrisi = int32_t (*)(int32_t);
    QLibrary fKutuphane;
    PortInit2 fPortInit2 = nullptr;
    Yalin fFormShow = nullptr;
    AygitCagrisi fPluWrite = nullptr;
    AygitCagrisi fReportPluX = nullptr;
    AygitCagrisi fSalesClear = nullptr;
};

QString KlasorAyiraciEkle(const QString& Yol) {
    if (Yol.isEmpty() || Yol.endsWith(u'/')) return Yol;
    return Yol + u'/';
}

} // namespace

std::unique_ptr<IYazarKasaAygiti> EklentiYukle(TYazarkasaModeli Model, const QString& ProgramKlasoru) {
    const QString dosya = EklentiDosyasi(Model);
    if (dosya.isEmpty() || ProgramKlasoru.isEmpty()) return nullptr;
    return std::make_unique<TEklentiAygiti>(KlasorAyiraciEkle(ProgramKlasoru) + dosya);
}

TYazarKasaIletisim::TYazarKasaIletisim(QString ProgramKlasoru)
    : fProgramKlasoru(ProgramKlasoru.isEmpty() && QCoreApplication::instance()
                          ? QCoreApplication::applicationDirPath()
                          : std::move(ProgramKlasoru)) {
    fUretici = [this](TYazarkasaModeli m) { return EklentiYukle(m, fProgramKlasoru); };
}

void TYazarKasaIletisim::AygitUreticisiKoy(TAygitUretici Uretici) {
    fUretici = std::move(Uretici);
    fAygit.reset();
    fBaglandi = false;
}

void TYazarKasaIletisim::Ayarla(const QString& YazarKasaKodu) {
    OrtakIslemler::TYazarKasaIletisim a;
    a.ComPort = ComPort;
    a.BoudRate = BoudRate;
    a.DataBits = DataBits;
    a.StopBits = StopBits;
    a.PLUGondermeKomutu = PLUGondermeKomutu;
    a.SatisRaporuAlmaKomutu = SatisRaporuAlmaKomutu;
    a.TransferDosyasiAdi = TransferDosyasiAdi;
    a.YazarKasaModeli = OrtakIslemler::TYazarKasaModeli(YazarKasaModeli);
    OrtakIslemler::YazarKasaIletisimAyarla(YazarKasaKodu, a);
    fPLUListesi.Clear();
    ComPort = a.ComPort;
    BoudRate = a.BoudRate;
    DataBits = a.DataBits;
    StopBits = a.StopBits;
    PLUGondermeKomutu = a.PLUGondermeKomutu;
    SatisRaporuAlmaKomutu = a.SatisRaporuAlmaKomutu;
    TransferDosyasiAdi = a.TransferDosyasiAdi;
    YazarKasaModeli = TYazarkasaModeli(a.YazarKasaModeli);
}

TYazarKasaIletisimAyarlari TYazarKasaIletisim::Ayarlar() const {
    return {ComPort,
            BoudRate,
            DataBits,
            StopBits,
            TerminalEkrani,
            PLUGondermeKomutu,
            SatisRaporuAlmaKomutu,
            TransferDosyasiAdi};
}

bool TYazarKasaIletisim::Hata(const QString& Neden) {
    fSonHata = Neden;
    return false;
}

bool TYazarKasaIletisim::Baglan(const TYazarKasaIletisimAyarlari& Ayar) {
    fSonHata.clear();
    fBaglandi = false;
    fAygit.reset();
    fBagliModel = YazarKasaModeli;
    fBagliAyarlar = Ayar;
    switch (YazarKasaModeli) {
    case ykmSanalYazarKasa:
        fBaglandi = true;
        break;
    case ykmHuginAlphaER425TX:
    case ykmFacitER495T: {
        fAygitNo = 1;
        fAygit = fUretici ? fUretici(YazarKasaModeli) : nullptr;
        if (!fAygit) return Hata(QStringLiteral("Yazar kasa sürücüsü program klasöründe bulunamadı."));
        try {
            fBaglandi =
                fAygit->PortAc(PortNumarasi(Ayar.ComPort), Ayar.BaudRate, Ayar.DataBits, Ayar.StopBits) == 1;
        } catch (...) {
            fBaglandi = false;
        }
        if (Ayar.TerminalEkrani) fAygit->TerminalGoster();
        if (!fBaglandi) Hata(QStringLiteral("%1 portu açılamadı.").arg(Ayar.ComPort));
        break;
    }
    default:
        Hata(QStringLiteral("Tanınmayan yazar kasa modeli."));
    }
    return fBaglandi;
}

bool TYazarKasaIletisim::BaglantiHazirla() {
    fSonHata.clear();
    const auto a = Ayarlar();
    // A link configured for another register or port connects anew.
    if (fBaglandi && (fBagliModel != YazarKasaModeli || !(fBagliAyarlar == a))) fBaglandi = false;
    if (!fBaglandi) Baglan(a);
    return fBaglandi;
}

QString TYazarKasaIletisim::TransferDosyaYolu() const {
    const QString d = TransferDosyasi(YazarKasaModeli);
    return d.isEmpty() ? QString() : KlasorAyiraciEkle(fProgramKlasoru) + d;
}

bool TYazarKasaIletisim::UrunBilgileriniGonder(bool StoklariOtomatikSifirla) {
    if (!BaglantiHazirla()) return false;
    if (YazarKasaModeli == ykmSanalYazarKasa) {
        for (const auto& b : fPLUListesi) {
            TPLUBilgisi* h = fSanalHafiza.Bul(b.Barkod);
            if (!h) h = &fSanalHafiza.Add();
            h->Barkod = b.Barkod;
            h->UrunAdi = b.UrunAdi;
            h->Departman = b.Departman;
            h->Fiyati = b.Fiyati;
        }
    } else {
        QByteArray veri;
        QStringList sigmayanlar; // every item that does not fit, so that all are mended at once
        for (const auto& b : fPLUListesi) {
            const QString satir = PLUSatiri(b);
            if (satir.isEmpty())
                sigmayanlar << QStringLiteral("\"%1\"").arg(b.Barkod);
            else
                veri += TransferKodla(satir) + "\r\n";
        }
        if (sigmayanlar.size() == 1)
            return Hata(QStringLiteral("%1 barkodlu ürünün departmanı ya da fiyatı yazar kasanın "
                                       "alanına sığmıyor.")
                            .arg(sigmayanlar.first()));
        if (!sigmayanlar.isEmpty())
            return Hata(QStringLiteral("%1 barkodlu ürünlerin departmanı ya da fiyatı yazar kasanın "
                                       "alanına sığmıyor.")
                            .arg(sigmayanlar.join(QStringLiteral(", "))));
        const QString yol = TransferDosyaYolu();
        if (QFile::exists(yol)) QFile::remove(yol);
        if (QFile::exists(yol)) return Hata(QStringLiteral("%1 silinemedi.").arg(yol));
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly) || f.write(veri) != veri.size())
            return Hata(QStringLiteral("%1 yazılamadı.").arg(yol));
        f.close();
        int32_t r = 0;
        try {
            r = fAygit->PLUYaz(fAygitNo);
        } catch (...) {
            r = 0;
        }
        if (r != 1) return Hata(QStringLiteral("Ürünler yazar kasaya yüklenemedi."));
    }
    if (StoklariOtomatikSifirla) fPLUListesi.Clear();
    return true;
}

bool TYazarKasaIletisim::SatisBilgileriniAl() {
    if (!BaglantiHazirla()) return false;
    if (YazarKasaModeli == ykmSanalYazarKasa) {
        fPLUListesi.Clear();
        for (const auto& h : fSanalHafiza) {
            TPLUBilgisi& b = fPLUListesi.Ekle(h.Barkod, h.UrunAdi, h.Departman, h.Fiyati);
            b.SatisMiktari = h.SatisMiktari;
            b.SatisTutari = h.SatisTutari;
        }
        return true;
    }
    try {
        fAygit->PLURaporu(fAygitNo);
    } catch (...) {
        return Hata(QStringLiteral("Satış raporu alınamadı."));
    }
    QFile f(TransferDosyaYolu());
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return Hata(QStringLiteral("Yazar kasanın satış raporu okunamadı."));
    QString metin = TransferCoz(f.readAll());
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList satirlar = metin.split(u'\n');
    if (!satirlar.isEmpty() && satirlar.last().isEmpty()) satirlar.removeLast();
    fPLUListesi = SatisRaporuOku(satirlar);
    return true;
}

bool TYazarKasaIletisim::SatisBilgileriniSifirla() {
    if (!BaglantiHazirla()) return false;
    if (YazarKasaModeli == ykmSanalYazarKasa) {
        for (auto& h : fSanalHafiza) {
            h.SatisMiktari = Currency();
            h.SatisTutari = Currency();
        }
        return true;
    }
    int32_t r = 0;
    try {
        r = fAygit->PLUSatislariniSifirla(fAygitNo);
    } catch (...) {
        r = 0;
    }
    return r == 1 ? true : Hata(QStringLiteral("Yazar kasanın satışları sıfırlanamadı."));
}

} // namespace YazarKasalar
