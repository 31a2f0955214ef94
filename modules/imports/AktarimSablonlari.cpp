/*
 * Lists, reads, checks, saves and deletes the rows of AKTARIMSABLONLARI, and tells the target
 * fields of an import kind by asking that import's own module. Liste gives short rows, Oku fills a
 * whole record by its id, and Kaydet takes such a record back. Kaydet runs KayitYapilabilir before
 * it opens its write scope and then looks the code up once more inside that scope. The checks hold
 * a code unique within its import kind, not over the whole table. Both writing methods confirm
 * their work with Onayla after their last statement.
 */
#include "modules/imports/AktarimSablonlari.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/IlkSatir.h"
#include "modules/common/LogYazici.h"
#include "modules/common/SorguKapsami.h"
#include "modules/imports/AktarimOrtak.h"
#include "modules/imports/BelgeAktarimi.h"
#include "modules/imports/CariHareketAktarimi.h"
#include "modules/imports/CariKartAktarimi.h"
#include "modules/imports/CekSenetAktarimi.h"
#include "modules/imports/HesapPlaniAktarimi.h"
#include "modules/imports/StokKartAktarimi.h"
#include "modules/stock/StokFiyatDosyasi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace AktarimSablonlari {

namespace {

// The name of the i-th mapping column, padded to two digits: 3 gives E03D and 50 gives E50D. Oku
// and Kaydet use it for columns and parameters alike, so both follow a change here.
QString HucreAdi(int i) {
    return QStringLiteral("E%1D").arg(i, 2, 10, QChar(u'0'));
}

// Runs on the caller's transaction, so Kaydet can look in the very transaction that inserts the
// row. The kind is part of the search: one code may stand in several import kinds.
bool KodVar(fb::Database& Db, fb::Transaction& Tr, const QString& Kod, int IslemTuru) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(
        QStringLiteral("SELECT FIRST 1 ID FROM AKTARIMSABLONLARI WHERE KODU = :KODU AND ISLEM_TURU = :TUR"));
    q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kod);
    q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(IslemTuru);
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    return var;
}

QString KodKullanilmisMesaji(const QString& Kod) {
    return QStringLiteral("\"%1\" Kodu daha önceden kullanılmıştır.\nLütfen gerekli değişikliği yapınız.")
        .arg(Kod);
}

} // namespace

// Each import owns its list of fields, so a new kind needs a case here.
QStringList AlanAdlari(int IslemTuru) {
    switch (IslemTuru) {
    case vatStokFiyat:
        return StokFiyatDosyasi::SablonAlanlari();
    case vatStokKartlari:
        return StokKartAktarimi::SablonAlanlari();
    case vatCariKartlari:
        return CariKartAktarimi::SablonAlanlari();
    case vatCariHareket:
        return CariHareketAktarimi::SablonAlanlari();
    case vatCekSenet:
        return CekSenetAktarimi::SablonAlanlari();
    case vatBelge:
        return BelgeAktarimi::SablonAlanlari();
    case vatHesapPlani:
        return HesapPlaniAktarimi::SablonAlanlari();
    default:
        return {};
    }
}

// The place in the list is the value stored in DOSYA_TURU, from 0, and KayitYapilabilir takes the
// list's size as the upper bound. Reordering the items would change what stored templates mean; a
// new one belongs at the end.
const QStringList& DosyaTurleri() {
    static const QStringList t = {
        QStringLiteral("Microsoft Excel (XLS, XLSX)"),
        QStringLiteral("Virgülle Ayrılmış Metin Dosyası (CSV)"),
        QStringLiteral("Sekmeyle Ayrılmış Metin Dosyası (TXT)"),
        QStringLiteral("Sabit Sütun Genişlikleri (TXT)"),
    };
    return t;
}

std::vector<TSablonSatiri> Liste(fb::Database& Db, int IslemTuru) {
    std::vector<TSablonSatiri> r;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral("SELECT ID, KODU, SABLON_ADI, DOSYA_TURU, DOSYA_KONUM FROM AKTARIMSABLONLARI "
                       "WHERE ISLEM_TURU = :TUR ORDER BY KODU"),
        [IslemTuru](fb::Statement& q) { q.ParamByName(QStringLiteral("TUR"))->SetAsInteger(IslemTuru); },
        [&r](fb::Statement& q) {
            r.push_back({AlanOkuma::Tamsayi(q, "ID"), AlanOkuma::KirpikMetin(q, "KODU"),
                         AlanOkuma::KirpikMetin(q, "SABLON_ADI"), AlanOkuma::Tamsayi(q, "DOSYA_TURU"),
                         AlanOkuma::KirpikMetin(q, "DOSYA_KONUM")});
        });
    return r;
}

bool Oku(fb::Database& Db, int ID, Kitaplik::TSablonKaydi& Kayit) {
    // Emptied first: a record used before keeps no old cells, and an id that is not found leaves
    // the defaults.
    Kayit = Kitaplik::TSablonKaydi();
    return OrtakIslemler::IlkSatiriOku(
        Db, QStringLiteral("SELECT * FROM AKTARIMSABLONLARI WHERE ID = :ID"),
        [ID](fb::Statement& q) { q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID); },
        [&Kayit](fb::Statement& q) {
            Kayit.ID = AlanOkuma::Tamsayi(q, "ID");
            Kayit.KODU = AlanOkuma::KirpikMetin(q, "KODU");
            Kayit.ISLEM_TURU = AlanOkuma::Tamsayi(q, "ISLEM_TURU");
            Kayit.SABLON_ADI = AlanOkuma::KirpikMetin(q, "SABLON_ADI");
            Kayit.DOSYA_TURU = AlanOkuma::Tamsayi(q, "DOSYA_TURU");
            Kayit.DOSYA_KONUM = AlanOkuma::KirpikMetin(q, "DOSYA_KONUM");
            // The cells count from 1 like the columns, so element 0 of SutunDegerleri is not
            // filled.
            for (int i = 1; i <= 50; ++i)
                Kayit.SutunDegerleri[size_t(i)] =
                    AlanOkuma::KirpikMetin(q, HucreAdi(i).toLatin1().constData());
        });
}

// The first check that fails is the one returned, and the duplicate is looked up last, so the
// database is asked only for a record that is filled in.
TKayitEngeli KayitYapilabilir(fb::Database& Db, const Kitaplik::TSablonKaydi& Kayit) {
    const auto eksik = [](const char* Alan, const QString& Baslik) {
        return TKayitEngeli{
            QString::fromLatin1(Alan),
            QStringLiteral("\"%1\" bilgisi eksik. Lütfen gerekli bilgiyi giriniz.").arg(Baslik)};
    };
    if (Kayit.KODU.trimmed().isEmpty()) return eksik("KODU", QStringLiteral("Kodu"));
    if (Kayit.SABLON_ADI.trimmed().isEmpty()) return eksik("SABLON_ADI", QStringLiteral("Şablon Adı"));
    if (Kayit.DOSYA_TURU < 0 || Kayit.DOSYA_TURU >= DosyaTurleri().size())
        return eksik("DOSYA_TURU", QStringLiteral("Dosya Türü"));
    // Only a new row can bring a duplicate: the update in Kaydet writes neither KODU nor
    // ISLEM_TURU.
    if (Kayit.ID < 1) {
        // The lambda limits the read scope to the lookup; it has ended before the message is
        // built.
        const bool var = [&] {
            OrtakIslemler::TSorguKapsami::TOkuma o(Db);
            return KodVar(Db, o.Tr, Kayit.KODU.trimmed(), Kayit.ISLEM_TURU);
        }();
        if (var) return {QStringLiteral("KODU"), KodKullanilmisMesaji(Kayit.KODU.trimmed())};
    }
    return {};
}

int Kaydet(fb::Database& Db, Kitaplik::TSablonKaydi& Kayit, int SutunSayisi) {
    const TKayitEngeli engel = KayitYapilabilir(Db, Kayit);
    if (engel.Var()) throw AktarimOrtak::EAktarimHatasi(engel.Mesaj);
    // Cell names and SutunDegerleri are used for 1 to 50 only: 60 becomes 50, and a negative count
    // becomes 0, which writes no cell.
    SutunSayisi = std::clamp(SutunSayisi, 0, 50);
    const bool yeni = Kayit.ID < 1;
    // Cut before the lookup below, so the code compared is the one stored. Codes that differ only
    // after the tenth character meet here, even when KayitYapilabilir found the longer one free.
    const QString kod = Kayit.KODU.trimmed().left(10);
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    if (yeni && KodVar(Db, yazma.Tr, kod, Kayit.ISLEM_TURU))
        throw AktarimOrtak::EAktarimHatasi(KodKullanilmisMesaji(kod));
    // The columns both statements write. Cells above SutunSayisi are not named at all, which is
    // why an update leaves them alone.
    QStringList alanlar = {QStringLiteral("SABLON_ADI"), QStringLiteral("DOSYA_TURU"),
                           QStringLiteral("DOSYA_KONUM")};
    for (int i = 1; i <= SutunSayisi; ++i)
        alanlar << HucreAdi(i);
    fb::Statement st(&Db, &yazma.Tr);
    if (yeni) {
        alanlar << QStringLiteral("KODU") << QStringLiteral("ISLEM_TURU");
        st.SetSQL(AktarimOrtak::EklemeSQL(QStringLiteral("AKTARIMSABLONLARI"), alanlar) +
                  QStringLiteral(" RETURNING ID"));
        st.ParamByName(QStringLiteral("KODU"))->SetAsString(kod);
        st.ParamByName(QStringLiteral("ISLEM_TURU"))->SetAsInteger(Kayit.ISLEM_TURU);
    } else {
        // The place marker occurs twice in the pattern and one arg call fills both, so each column
        // gets a parameter of its own name.
        st.SetSQL(QStringLiteral("UPDATE AKTARIMSABLONLARI SET ") + [&] {
            QStringList s;
            for (const QString& a : alanlar)
                s << QStringLiteral("%1 = :%1").arg(a);
            return s.join(QStringLiteral(", "));
        }() + QStringLiteral(" WHERE ID = :ID RETURNING ID"));
        st.ParamByName(QStringLiteral("ID"))->SetAsInteger(Kayit.ID);
    }
    st.ParamByName(QStringLiteral("SABLON_ADI"))->SetAsString(Kayit.SABLON_ADI.trimmed().left(100));
    st.ParamByName(QStringLiteral("DOSYA_TURU"))->SetAsInteger(Kayit.DOSYA_TURU);
    st.ParamByName(QStringLiteral("DOSYA_KONUM"))->SetAsString(Kayit.DOSYA_KONUM.trimmed().left(200));
    for (int i = 1; i <= SutunSayisi; ++i)
        st.ParamByName(HucreAdi(i))
            ->SetAsString(Kayit.SutunDegerleri[size_t(i)].trimmed().toUpper().left(30));
    st.ExecQuery();
    // The returned ID is Null when the update met no row, for example when the template was
    // deleted meanwhile. Raising here comes before the history row and before Onayla.
    if (st.Fields(0)->IsNull())
        throw AktarimOrtak::EAktarimHatasi(
            QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."));
    const int id = st.Fields(0)->AsInteger();
    st.Close();
    // Written in the same transaction as the template, so the row and its history are stored
    // together or not at all.
    OrtakIslemler::LogYaz(Db, yazma.Tr, yeni ? OrtakIslemler::ltKayit : OrtakIslemler::ltDegisti,
                          ikAktarimSablonu, Kayit.SABLON_ADI.trimmed(), 0, TDateTime(), kod, Currency());
    yazma.Onayla();
    // The caller's record changes only after Onayla has returned; a save that raises leaves its ID
    // and code as they were.
    Kayit.ID = id;
    Kayit.KODU = kod;
    return id;
}

// Both values go into one arg call, so a "%2" inside a code is not taken for a place marker.
QString SilmeSorusu(const TSablonSatiri& Satir) {
    return QStringLiteral("%1 - %2 \nVeri Aktarım Şablonu silinecektir. Onaylıyormusunuz ?")
        .arg(Satir.KODU, Satir.SABLON_ADI);
}

bool Sil(fb::Database& Db, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Transaction& tr = yazma.Tr;
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("DELETE FROM AKTARIMSABLONLARI WHERE ID = :ID RETURNING ID"));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    // A Null ID means no row had this id; the answer is then false and no fault is raised.
    const bool silindi = !st.Fields(0)->IsNull();
    st.Close();
    yazma.Onayla();
    return silindi;
}

} // namespace AktarimSablonlari
