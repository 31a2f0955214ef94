#pragma once
// The record files of the first file-based edition (".kxd", blobs in ".Kxs", the in-use marker
// ".Net", the work file ".Tmp"): reading, searching and the in-memory index, and the operations
// that create and change such files.
#include "import/legacy/PaylasimliDosya.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Dosya2Eski {

// Field kinds of a record file (one byte in its field table).
enum TVeriTipi : uint8_t {
    vtMetin,
    vtTarih,
    vtZaman,
    vtPara,
    vtSayi,
    vtBuyukSayi,
    vtHassasSayi,
    vtIsaret,
    vtByte,
    vtRenk,
    vtResim,
    vtStok,
    vtOtomatikArtan,
    vtTanimsiz,
};

constexpr int kBaslikBoyu = 68;
constexpr int kAlanTablosuKonumu = 137;
constexpr int kAlanTablosuBoyu = 8964;
constexpr int kVeriBaslangici = 9033;
// Entries past this number fall outside the part of the field table that a file keeps.
constexpr int kEnCokAlan = 239;

// Hata values.
enum : int32_t { hataYok = 0, hataAcilamadi = 4, hataKullanimda = 5, hataIsimsiz = -3 };

struct TDosyaBasligi {
    QByteArray Baslik;
    QByteArray IcVersion;
    QByteArray Format;
    QByteArray Version;
    bool OtomatikSira = false;
    int32_t indexAlan = 0;
    int32_t BlokUzunlugu = 0;
    char16_t TarihAyraci = u'/';
    char16_t ParaAyraci = u' ';
    QByteArray ParaSimgesi;
    char16_t OndalikAyraci = u',';
    int32_t SiraliAlanlar = 0;
    int32_t VeriBaslangici = kVeriBaslangici;
};

// Entries 1 to 256; entry 0 is not used.
struct TAlanTipi {
    int32_t AlanSayisi = 0;
    std::array<QByteArray, 257> AlanAdi;
    std::array<uint8_t, 257> AlanTipi{};
    std::array<int32_t, 257> Baslangic{};
    std::array<int32_t, 257> AlanUzunlugu{};
};

QByteArray BaslikBaytlari(const TDosyaBasligi& b);
TDosyaBasligi BasligiCoz(const char* p);
QByteArray AlanTablosuBaytlari(const TAlanTipi& a);
TAlanTipi AlanTablosunuCoz(const char* p);
// Stored length of a kind (declared length + 1 for texts and undefined fields).
int32_t SabitUzunluk(TVeriTipi tip, int32_t bildirilen);
// The key that orders a Turkish letter right after its base letter when compared by code unit.
QString SiralamaAnahtari(const QString& metin);

struct TStokReferansi {
    uint8_t AlanNo = 0;
    int32_t Konum = 0;
    int32_t Uzunluk = 0;
    int32_t Ayrilan = 0;
};

class TDosya2Eski {
public:
    TDosya2Eski();
    ~TDosya2Eski();
    TDosya2Eski(const TDosya2Eski&) = delete;
    TDosya2Eski& operator=(const TDosya2Eski&) = delete;

    // Waiting for the in-use marker of another workstation: its text for the user (empty when the
    // wait ends) and the time limit and cancel hook.
    std::function<void(const QString&)> OnKullanimda;
    EskiDosya::TBeklemeAyari Bekleme;
    std::function<void(int)> KayitNoDegisti, KayitYapildi, Okundu, Silindi;
    std::function<void(bool)> YeniKayit;

    QString DosyaAdi;
    int32_t DosyaModu = 66;
    int32_t TerminalNo = 0;
    bool Temizle = false;
    bool NesneKontrolu = false;
    bool UsteEkle = false;
    bool TurkceSirala = false;
    QStringList SilList;
    bool Hata256Var = false;

    void Ac(int32_t terminalNo);
    void Ac2(int32_t terminalNo, const QString& dosyaAdi, int32_t dosyaModu);
    void Kapat();
    bool Acik() const { return fAcik; }
    bool Aktif() const { return fAktif; }
    void SetAktif(bool v);
    int32_t Hata() const { return fHata; }

    const TDosyaBasligi& DosyaBasligi() const { return fDosyaBasligi; }
    const TAlanTipi& Alanlar() const { return fAlanlar; }
    int32_t BlokUzunlugu() const { return fDosyaBasligi.BlokUzunlugu; }
    int32_t SiraliAlanlar() const { return fSiraliAlanlar; }
    void SetSiraliAlanlar(int32_t v) { fSiraliAlanlar = v; }
    int Versiyon() const;

    int32_t KayitNo() const { return fKayitNo; } // 0-based position
    void SetKayitNo(int32_t v);                  // 1-based record number
    int32_t KayitSayisi() const;
    void Ilk();
    void Son();
    void Onceki();
    void Sonraki();
    void Oku();
    void HizliOku(int baslangic, int bitis);
    void FarkliOku(int32_t kayit, int baslangic, int bitis);
    Variant VeriAl(const QString& alanAdi, int alanNo) const;
    Variant FarkliVeriAl(const QString& alanAdi, int alanNo) const;

    bool Git(int alanNo, const Variant& arananDeger);
    int32_t KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri);
    double OtomatikIDCounter(int alanNo);
    void IndeksBosalt();
    void IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku);
    void IndeksOlustur(const QList<int>& alanNumaralari);
    int32_t IndekstenBul(const QList<Variant>& alanDegerleri) const;
    const QList<QPair<QString, int32_t>>& Indeks() const { return fIndex; }
    QString StokOku_Metin(int alanNo);
    double GetPara(int alanNo) const;

    // Writing and maintenance.
    void YeniDosya();
    void AlanEkle(const QString& alanAdi, TVeriTipi alanTipi, int32_t alanUzunlugu);
    void Yarat(int version);
    void VeriKoy(const QString& alanAdi, int alanNo, const Variant& value);
    void Setpara(int alanNo, double deger);
    void Yeni();
    int32_t Ekle();
    int32_t Kaydet();
    void Sil();
    void HizliSil();
    void TopluSil();
    void Bosalt();
    void Kes(int64_t pozisyon);
    int32_t TopluEkle(const Variant& deger, int32_t kayitAdedi);
    void Sirala(int alanNo);
    void CiftKayitlariTemizle(int alanNo);
    void StokKoy_Metin(int alanNo, const QString& metin);
    QString StokHizliOku_Metin(int alanNo) const;
    // Pictures travel in their stream form (the bytes of the image file).
    void StokKoy_Grafik(int alanNo, const QByteArray& grafik);
    QByteArray StokOku_Grafik(int alanNo);
    QByteArray StokHizliOku_Grafik(int alanNo) const;

private:
    struct THucre {
        Variant Deger;
        TStokReferansi Stok;
    };
    void Mesaj(const QString& metin, const QString& baslik) const;
    int32_t KullanimdakiTerminal() const;
    void IsaretiKaldir();
    bool DosyayiAc();
    void KaydiCoz(const char* p, int uzunluk, int bas, int bit, std::array<THucre, 257>& hucreler) const;
    Variant HucreDegeri(const std::array<THucre, 257>& h, const QString& alanAdi, int alanNo) const;
    QString IndeksAnahtari(int alan) const;
    Variant SiraAnahtari(int alan, const std::array<THucre, 257>& h) const;
    QString SiralamaMetni(int alan) const;
    void KaydiYaz(int32_t kayitNo);
    bool AraKayitEkle(int32_t p, int32_t c);
    bool CalismaDosyasiniKoy(EskiDosya::TPaylasimliDosya& is, const QString& hataMetni);
    void StokYaz(int alanNo);
    int64_t KayitKonumu(int64_t konum0) const { return filk + konum0 * fDosyaBasligi.BlokUzunlugu; }

    EskiDosya::TPaylasimliDosya fDosya;
    std::unique_ptr<EskiDosya::TPaylasimliDosya> fStokDosyasi;
    QString fGecisDosyasi, fIsaretDosya, fStokDosyasiAdi;
    TDosyaBasligi fDosyaBasligi;
    TAlanTipi fAlanlar;
    QByteArray VeriStream;
    int64_t filk = kVeriBaslangici;
    bool fEkle = false;
    bool fStokVeriIceriyor = false;
    int32_t fHata = 0;
    int32_t fKayitNo = 0;
    bool fAcik = false;
    bool fAktif = false;
    bool fIsaretBizde = false;
    int32_t fSiraliAlanlar = 0;
    QList<QPair<QString, int32_t>> fIndex;
    std::array<QByteArray, 257> fStoklar;
    std::array<bool, 257> fStokVar{};
    std::array<THucre, 257> Veri;
    std::array<THucre, 257> FarkliVeri;
};

} // namespace Dosya2Eski
