#pragma once
// The record-file interface of the older edition on a table of the firm-year database: a caller
// names the file it once used; the table, its firm, year and period rows and the column of each
// numbered field come from two hooks that the using module sets.
#include "import/legacy/Dosya2Eski.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace MurvaDB {
class ZIZTablo;
}

namespace Dosya2 {

using Dosya2Eski::TVeriTipi;

struct TFDBTabloBilgisi {
    QString TabloAdi;
    int32_t Yil = 0;
    int32_t Donem = 0;
    QString FirmaKodu;
};

struct TFDBAlanBilgisi {
    QString AlanAdi; // the column; empty: the field is not mapped
    QString Dosya2AlanAdi;
    uint8_t Dosya2AlanNo = 0;
    TVeriTipi Dosya2AlanTipi = Dosya2Eski::vtTanimsiz;
};

using TFDBAlanIndeksi = std::array<TFDBAlanBilgisi, 256>;

// Set by the module that maps its older files onto tables; unset, every open fails.
extern std::function<TFDBTabloBilgisi(const QString& dosyaAdi)> TabloBilgisiAl;
extern std::function<void(const QString& tabloAdi, TFDBAlanIndeksi& indeks)> AlanIndeksiAl;

class TFirebirdKXB;

class TDosya2Alanlar {
public:
    explicit TDosya2Alanlar(TFirebirdKXB* sahip) : fSahip(sahip) {}
    int AlanSayisi() const;
    QString AlanAdi(int no) const;
    int AlanUzunlugu(int no) const;
    TVeriTipi AlanTipi(int no) const;

private:
    TFirebirdKXB* fSahip;
};

class TFirebirdKXB {
public:
    TFirebirdKXB();
    virtual ~TFirebirdKXB();
    TFirebirdKXB(const TFirebirdKXB&) = delete;
    TFirebirdKXB& operator=(const TFirebirdKXB&) = delete;

    QString DosyaAdi() const { return fTableName; }
    void SetDosyaAdi(const QString& ad) { fTableName = ad; }
    QString IndexFieldNames;
    bool NesneKontrolu = false;
    // Binding events (1 new row or position, 2 read, 3 position, 5 before a post).
    std::function<void(int)> OnNesneKontrol;
    QStringList SilList;
    int32_t DosyaModu = 66;
    bool Temizle = true;
    const TFDBTabloBilgisi& TabloBilgisi() const { return fTabloBilgisi; }
    const TFDBAlanIndeksi& AlanIndeksi() const { return fAlanAdiIndeksi; }
    MurvaDB::ZIZTablo& Tablo() { return *fDBTablo; }
    TDosya2Alanlar& Alanlar() { return fAlanlar; }
    int SiraliAlanlar() const { return 0; }

    void Open();
    void Ac(int32_t) { Open(); }
    void Ac2(int32_t, const QString& dosyaAdi, int32_t);
    bool Acik() const;
    void Kapat();
    int KayitSayisi() const;
    int KayitNo() const;
    void SetKayitNo(int n);
    void Oku();
    void HizliOku(int, int) {}
    void Yeni();
    int Ekle();
    Variant VeriAl(const QString& alanAdi, int alanNo);
    void VeriKoy(const QString& alanAdi, int alanNo, const Variant& value);
    void Post();
    int Kaydet();
    void Sil();
    void TopluSil();
    int KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri);
    bool Git(int alanNo, const Variant& arananDeger);
    void IndeksBosalt() { fIndex.clear(); }
    void IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku);
    void IndeksOlustur(const QList<int>& alanNumaralari);
    int32_t IndekstenBul(const QList<Variant>& alanDegerleri) const;
    const QList<QPair<QString, int32_t>>& Indeks() const { return fIndex; }
    double GetPara(int index);
    void SetPara(int index, double value);

private:
    QString Sutun(int alanNo) const; // the mapped column that the table has, or empty
    void Olay(int kod) {
        if (NesneKontrolu && OnNesneKontrol) OnNesneKontrol(kod);
    }
    void Mesaj(const QString& metin, const QString& baslik) const;
    QString IndeksMetni(const QList<int>& alanNumaralari, bool tarihDuzelt);

    QString fTableName;
    QString fSiraSatiri;
    TDosya2Alanlar fAlanlar{this};
    TFDBTabloBilgisi fTabloBilgisi;
    QList<QPair<QString, int32_t>> fIndex;
    std::unique_ptr<MurvaDB::ZIZTablo> fDBTablo;
    TFDBAlanIndeksi fAlanAdiIndeksi;
};

class TDosya2 : public TFirebirdKXB {};

} // namespace Dosya2
