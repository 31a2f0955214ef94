#pragma once
// The link to a cash register: its connection settings, the PLU items (the product records a register
// sells by) and the three operations the screens use — send the products, read the sales back, clear
// the sales counters. The built-in virtual register keeps its PLU memory for the run of the program;
// the device models are driven through a vendor plug-in per model, loaded by absolute path from the
// program's folder only, that exchanges the products and the sales report through a transfer file.
#include "platform/types/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace YazarKasalar {

enum TYazarkasaModeli { ykmSanalYazarKasa = 0, ykmHuginAlphaER425TX = 1, ykmFacitER495T = 2 };

// "BELVORAN Sanal Yazar Kasa", "Hugin Alpha ER-425TX", "Facit ER-495T"; any other value as its number.
QString ModelAdi(int Model);

struct TYazarKasaIletisimAyarlari {
    QString ComPort;
    int32_t BaudRate = 0;
    int32_t DataBits = 0;
    int32_t StopBits = 0;
    bool TerminalEkrani = false;
    QString PLUGondermeKomutu;
    QString SatisRaporuAlmaKomutu;
    QString TransferDosyasiAdi;
    bool operator==(const TYazarKasaIletisimAyarlari&) const = default;
};

struct TPLUBilgisi {
    QString Barkod;
    QString UrunAdi;
    uint16_t Departman = 0;
    Currency Fiyati;
    Currency SatisMiktari;
    Currency SatisTutari;
    Currency KalanStok;
};

class TPLUListesi {
public:
    int Count() const { return int(fItems.size()); }
    TPLUBilgisi& operator[](int i) { return fItems[i]; }
    const TPLUBilgisi& operator[](int i) const { return fItems[i]; }
    void Clear() { fItems.clear(); }
    TPLUBilgisi& Add();
    TPLUBilgisi& Ekle(const QString& Barkod, const QString& UrunAdi, uint16_t Departman, Currency Fiyat);
    // The first item whose barcode equals the text exactly (case and blanks count).
    TPLUBilgisi* Bul(const QString& Barkod);
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    QList<TPLUBilgisi> fItems;
};

// Report numbers: "(1250)" and "-1250" read -1250; "," "." "/" ":" ";" and backslash are the decimal
// point; other characters are dropped; an empty or doubled separator reads 0.
double PLUSayiOku(const QString& Metin);
int PLUTamsayiOku(const QString& Metin);
// The serial port's number: every digit at the end of its name ("COM10" is 10); 0 when it has none.
int PortNumarasi(const QString& ComPort);

// One upload line of 83 characters (without the line end). An item whose department (100 or more) or
// price (10 000 000 000 hundredths or more) would not fit its fixed field gives an empty text.
QString PLUSatiri(const TPLUBilgisi& Bilgi);
// The items of a sales report: its first 19 lines are a header; every later line is one item.
TPLUListesi SatisRaporuOku(const QStringList& Satirlar);

// Transfer files are written and read in the Turkish Windows code page the vendor plug-ins expect.
QByteArray TransferKodla(const QString& Metin);
QString TransferCoz(const QByteArray& Veri);

// One register device, the five calls of its vendor plug-in. A call the plug-in lacks fails.
class IYazarKasaAygiti {
public:
    virtual ~IYazarKasaAygiti() = default;
    // 1 = the port was opened.
    virtual int32_t PortAc(int32_t Port, int32_t Hiz, int32_t VeriBiti, int32_t DurBiti) = 0;
    virtual void TerminalGoster() = 0;
    // 1 = the items of the transfer file were programmed into the device.
    virtual int32_t PLUYaz(int32_t AygitNo) = 0;
    // The PLU sales report is expected in the transfer file afterwards.
    virtual int32_t PLURaporu(int32_t AygitNo) = 0;
    // 1 = the device's PLU sales counters were cleared.
    virtual int32_t PLUSatislariniSifirla(int32_t AygitNo) = 0;
};

// The plug-in file and transfer file of a device model ("HuginAlpha.so", "HuginAlpha.txt"); empty for
// the virtual register and unknown models.
QString EklentiDosyasi(TYazarkasaModeli Model);
QString TransferDosyasi(TYazarkasaModeli Model);

// Loads the model's plug-in from the given folder by its absolute path (never from the library search
// path). Without the file, or without an entry point, the device's calls fail.
std::unique_ptr<IYazarKasaAygiti> EklentiYukle(TYazarkasaModeli Model, const QString& ProgramKlasoru);

class TYazarKasaIletisim {
public:
    // ProgramKlasoru holds the plug-ins and the transfer files; the factory makes a model's device
    // (the plug-in loader by default).
    explicit TYazarKasaIletisim(QString ProgramKlasoru = {});
    using TAygitUretici = std::function<std::unique_ptr<IYazarKasaAygiti>(TYazarkasaModeli)>;
    void AygitUreticisiKoy(TAygitUretici Uretici);

    TYazarkasaModeli YazarKasaModeli = ykmSanalYazarKasa;
    QString PLUGondermeKomutu;
    QString SatisRaporuAlmaKomutu;
    QString ComPort = QStringLiteral("COM1");
    int32_t BoudRate = 9600;
    uint16_t DataBits = 8;
    uint16_t StopBits = 1;
    bool TerminalEkrani = false;
    QString TransferDosyasiAdi;

    bool Baglandi() const { return fBaglandi; }
    TPLUListesi& PLUListesi() { return fPLUListesi; }
    TPLUListesi& SanalYazarKasaPLUHafiza() { return fSanalHafiza; }
    // Why the last operation failed, for the log; empty after a success.
    const QString& SonHata() const { return fSonHata; }

    // Empties the PLU list and takes the settings of the register with this code; an unknown code
    // keeps the earlier settings.
    void Ayarla(const QString& YazarKasaKodu);
    bool Baglan(const TYazarKasaIletisimAyarlari& Ayarlar);
    bool UrunBilgileriniGonder(bool StoklariOtomatikSifirla);
    bool SatisBilgileriniAl();
    bool SatisBilgileriniSifirla();

    QString TransferDosyaYolu() const;

private:
    TYazarKasaIletisimAyarlari Ayarlar() const;
    bool BaglantiHazirla();
    bool Hata(const QString& Neden);

    QString fProgramKlasoru;
    TAygitUretici fUretici;
    std::unique_ptr<IYazarKasaAygiti> fAygit;
    bool fBaglandi = false;
    TYazarkasaModeli fBagliModel = ykmSanalYazarKasa;
    TYazarKasaIletisimAyarlari fBagliAyarlar;
    int32_t fAygitNo = 1;
    TPLUListesi fPLUListesi;
    TPLUListesi fSanalHafiza;
    QString fSonHata;
};

} // namespace YazarKasalar
