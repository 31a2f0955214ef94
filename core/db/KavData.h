#pragma once
// What the screens share of the firm-year database: a table class per frequently used table
// (the table and its usual order are known, the caller gives only columns and criteria), and the
// data module with the program-wide lookup lists, which fill themselves when a control asks, a
// scratch data set and the document store's file routines.
#include "core/db/ZIZTablo.h"
#include "core/lib/KitaplikArayuzleri.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemData.h"
#include "platform/firebird/FbDataSet.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace VeriTasarimi {
class TVeriTAsarimi;
}

namespace KavData {

using MurvaDB::TKriterArray;
using MurvaDB::ZIZTablo;

class EKavDataHatasi : public Exception {
public:
    using Exception::Exception;
};

// A table object bound to the program-wide default design that knows its table and order.
// Open gives no firm code, year -1, every row (deleted ones too), a full open on this thread.
class TKavTablosu : public ZIZTablo {
public:
    bool Open(const QStringList& Alanlar, const TKriterArray& Kriterler = {});
    const QString& Tablo() const { return fTablo; }

protected:
    TKavTablosu(QObject* AOwner, const char* Tablo, const char* Sira);

private:
    QString fTablo;
};

#define KAVDATA_TABLO(Sinif, Tablo, Sira)                                                                    \
    class Sinif : public TKavTablosu {                                                                       \
    public:                                                                                                  \
        explicit Sinif(QObject* AOwner = nullptr) : TKavTablosu(AOwner, Tablo, Sira) {}                      \
    };

KAVDATA_TABLO(ZIZCarCariKarti, "CARI", "")
KAVDATA_TABLO(ZIZIslemListesi, "ISLEMLISTE", "")
KAVDATA_TABLO(ZIZIslemler, "ISLEMLER", "")
KAVDATA_TABLO(ZIZStok, "STOK", "ORDER BY STOK_ADI")
KAVDATA_TABLO(ZIZBankalar, "BANKALAR", "ORDER BY BANKA_ADI")
KAVDATA_TABLO(ZIZKasa, "KASA", "ORDER BY KASA_ADI")
KAVDATA_TABLO(ZIZGruplar, "GRUPLAR", "ORDER BY GRUP_ADI")
KAVDATA_TABLO(ZIZGider, "GIDER", "ORDER BY ADI")
KAVDATA_TABLO(ZIZMuhasebeFisi, "MUHFISI", "ORDER BY TARIH, BORC DESC, HESAP_KODU")
KAVDATA_TABLO(ZIZIthalatIhracat, "ITHALAT_IHRACAT", "ORDER BY TARIH_ACILIS DESC")
KAVDATA_TABLO(ZIZUye, "UYE", "")
KAVDATA_TABLO(ZIZUyeAile, "UYEAILE", "ORDER BY UYE_NO")
KAVDATA_TABLO(ZIZUyeGorev, "UYEGOREV", "ORDER BY UYENO")
KAVDATA_TABLO(ZIZUyeIstek, "UYEISTEK", "ORDER BY UYENO")
KAVDATA_TABLO(ZIZKurlar, "KURLAR", "")
KAVDATA_TABLO(TDBlog, "LOG", "")
KAVDATA_TABLO(ZIZCariAdres, "CARI_ADRES", "")
KAVDATA_TABLO(ZIZDosyalar, "DOSYALAR", "")

#undef KAVDATA_TABLO

// The chart of accounts, optionally limited to an account-code range (empty: open end).
class ZIZKavHesapPlani : public TKavTablosu {
public:
    explicit ZIZKavHesapPlani(QObject* AOwner = nullptr);
    bool Open(const QStringList& Alanlar, const TKriterArray& Kriterler, const QString& HesapKoduBaslangic,
              const QString& HesapKoduBitis);
};

// A grid view that lookups show in their drop-down: its data source, key and columns and the
// settings the screen framework applies when it builds the widget.
class TGridGorunumTanimi {
public:
    struct TSutun {
        QString Name, FieldName, Caption;
    };
    QString Name;
    TDataSource* DataSource = nullptr;
    QString KeyFieldNames;
    QList<TSutun> Sutunlar;
    bool ArttirmaliArama = true; // incremental search
    bool Silinebilir = false, Eklenebilir = false;
    bool SutunlarGenisligeYayilir = true; // columns fill the width
    bool GrupKutusu = false;              // group-by box
    bool SatirGostergesi = true;          // row indicator
    bool BaslikYuksekligiOtomatik = true; // header height follows the text

    // The update bracket: a view being updated is not redrawn. Brackets nest.
    void BeginUpdate() { ++fGuncelleme; }
    void EndUpdate() {
        if (fGuncelleme > 0) --fGuncelleme;
    }
    int GuncellemeDerinligi() const { return fGuncelleme; }

private:
    int fGuncelleme = 0;
};

// The data module: made once by the main window, reached through Kitaplik::KavlorData.
class TKavlorData : public Kitaplik::TKavlorDataArayuzu {
public:
    // Tasarim: the main window's design (none: the program-wide default design). The scratch
    // data set works on its default database, in OrtakTransaction when one is given.
    explicit TKavlorData(VeriTasarimi::TVeriTAsarimi* Tasarim = nullptr,
                         fb::Transaction* OrtakTransaction = nullptr);
    ~TKavlorData() override;
    TKavlorData(const TKavlorData&) = delete;
    TKavlorData& operator=(const TKavlorData&) = delete;

    TvxMemData dsGruplar; // the groups as a screen edits them; not filled here
    TDataSource soGruplar;
    TvxMemData memGruplar;       // Grup_Turu, Grup_Kodu, Grup_Adi of every group
    ZIZTablo vbGruplar;          // every column of GRUPLAR, the source of memGruplar
    TvxMemData memKasaHesaplari; // Kodu, Adi of every cash box
    TDataSource soKasaHesaplari;
    fb::FbDataSet dsSorgu; // scratch data set for one-off queries
    TGridGorunumTanimi grKasaHesaplari;
    TvxMemData memStoklar; // STOKKOD, ACIKLAMA of every stock card, by name
    TDataSource dsStoklar;

    // Stores the whole file into the blob column of the current row, which must be in insert or
    // edit state; posting is the caller's.
    void BlobaDosyaKaydetme(ZIZTablo& DataSet, const QString& DosyaAdi, const QString& BlobAlanAdi);
    // Writes the blob column of the current row to a file named by the row's column DosyaAdi
    // (DOSYA_ADI for every caller) in the user's temporary folder and opens it with the desktop.
    // When the copy fails nothing is opened.
    void BlobDanDosyaOkuma(ZIZTablo& DataSet, const QString& BlobAlanAdi, const QString& DosyaAdi);

    QString GrupAdi(const QString& Kod, TGrupTuru GrupTuru) override;

    void memGruplarDoldur(TvxMemData* Sender);
    void memKasaHesaplariDoldur(TvxMemData* Sender);
    void memStoklarDoldur(TvxMemData* Sender);

private:
    VeriTasarimi::TVeriTAsarimi* fTasarim;
    int fKasaSayaci = -1; // the cash-box change counter when the list was last filled
};

} // namespace KavData
