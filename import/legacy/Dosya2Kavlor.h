#pragma once
// The record-file interface of the older edition on a table file: fields by number, records by
// record number, one current record; opening an older record file (".kxd") converts it once into
// a table file beside it.
#include "import/legacy/BelvoranDB.h"
#include "import/legacy/Dosya2Eski.h"

#include <QStringList>

namespace Dosya2Kavlor {

using Dosya2Eski::TVeriTipi;

class TDosya2Idi;

// The field list of a table as record-file kinds (numbers from 1).
class TDosya2Alanlar {
public:
    explicit TDosya2Alanlar(TDosya2Idi* sahip) : fSahip(sahip) {}
    int AlanSayisi() const;
    QString AlanAdi(int no) const;
    int AlanUzunlugu(int no) const;
    TVeriTipi AlanTipi(int no) const;

private:
    TDosya2Idi* fSahip;
};

// A field name as the table file keeps it: blanks as "_", Turkish letters as their base letters.
QString AlanAdiDuzelt(const QString& ad);
// The field definition a record-file kind becomes.
BelvoranDB::TAlanTanimi AlanTanimiYap(TVeriTipi tip, int32_t uzunluk);
// Blob and undefined fields keep their place (and so the numbers of the fields after them)
// under a one-byte type that receives no value.
constexpr BelvoranDB::TAlanTipi kYerTutucuTip = BelvoranDB::ftVarBytes;

class TDosya2Idi : public BelvoranDB::TMurvaTable {
public:
    TDosya2Idi();
    ~TDosya2Idi() override;

    bool NesneKontrolu = false;
    QStringList SilList;
    int32_t TerminalNo = 1;
    int32_t DosyaModu = 0;
    bool Temizle = false;
    bool TurkceSirala = false;
    int32_t Hata = 0;
    // The older record file's wait for its in-use marker, during a conversion.
    std::function<void(const QString&)> OnKullanimda;

    QString DosyaAdi() const { return TableName(); }
    bool Acik() const { return Active(); }
    bool Aktif() const { return Active(); }
    void SetAktif(bool v);
    int KayitNo() const { return RecNo(); }
    void SetKayitNo(int n) { SetRecNo(n); }
    int KayitSayisi() const { return Active() ? RecordCount() : 0; }
    int SiraliAlanlar() const;
    void SetSiraliAlanlar(int v);
    bool UsteEkle() const { return AlwaysTop; }
    void SetUsteEkle(bool v) { AlwaysTop = v; }
    TDosya2Alanlar& Alanlar() { return fAlanlar; }
    const QList<QPair<QString, int32_t>>& Indeks() const { return fIndex; }

    void YeniDosya();
    void AlanEkle(const QString& alanAdi, TVeriTipi alanTipi, int32_t alanUzunlugu);
    void Yarat(int version);
    void Ac(int32_t terminalNo);
    void Ac2(int32_t terminalNo, const QString& dosyaAdi, int32_t dosyaModu);
    void Kapat() { Close(); }
    void Ilk() { First(); }
    void Onceki() { Prior(); }
    void Sonraki() { Next(); }
    void Son() { Last(); }
    bool Git(int alanNo, const Variant& arananDeger);
    void Yeni();
    int Ekle();
    int Kaydet();
    void Sil() { Delete(); }
    void TopluSil();
    int Versiyon() const { return IcVersion_Major; }
    void Oku();
    void HizliOku(int, int) {}
    void VeriKoy(const QString& alanAdi, int alanNo, const Variant& value);
    Variant VeriAl(const QString& alanAdi, int alanNo);
    int KayitBul(const QList<int>& alanNumaralari, const QList<Variant>& alanDegerleri);
    void Bosalt() { DeleteAllData(); }
    void Sirala(int) {}
    void IndeksBosalt() { fIndex.clear(); }
    void IndekseEkle(int32_t kayitNo, const QList<int>& alanNumaralari, bool tekrarOku);
    void IndeksOlustur(const QList<int>& alanNumaralari);
    int32_t IndekstenBul(const QList<Variant>& alanDegerleri) const;
    double GetPara(int index);
    void SetPara(int index, double value);

private:
    void Mesaj(const QString& metin, const QString& baslik) const;
    bool AdEkle(BelvoranDB::TAlanTanimi t, const QString& ad);
    bool Donustur(const QString& kxd, const QString& hedef, int32_t terminalNo);
    QString IndeksMetni(const QList<int>& alanNumaralari, bool tarihDuzelt);

    TDosya2Alanlar fAlanlar{this};
    QList<QPair<QString, int32_t>> fIndex;
};

class TDosya2Kavlor : public TDosya2Idi {};

} // namespace Dosya2Kavlor
