/*
 * Fills the tables of a firm from the lists that TohumVerisi reads. A list is read first, so an
 * unreadable one opens no write transaction; then a TTohumCalismasi starts the transaction and its
 * Calistir runs the row loop, which is committed as a whole or rolled back and reported as
 * ETohumHatasi with the list row. EksikleriEkle appends missing rows and leaves the others alone,
 * while KodlariYaz also renames the ones it finds. HesapVeUstHesaplariniEkle stands apart and
 * works in its caller's transaction.
 */
#include "core/schema/FirmaTohumlari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace FirmaTohumlari {

// A satir of 0 means that the failure belongs to no single list row, such as a file that can't be
// read, and the text then leaves the row out.
ETohumHatasi::ETohumHatasi(const QString& yordam, int satir, const QString& neden)
    : Exception(
          satir > 0
              ? QStringLiteral("%1 yazılamadı (listenin %2. satırı): %3").arg(yordam).arg(satir).arg(neden)
              : QStringLiteral("%1 yazılamadı: %2").arg(yordam, neden)),
      fYordam(yordam), fSatir(satir) {}

namespace {

using TohumVerisi::TTohumTablosu;

// The text widths of a table's columns, as the database holds them.
QHash<QString, int> MetinGenislikleri(fb::Database& db, fb::Transaction& tr, const QString& tablo) {
    QHash<QString, int> g;
    fb::Statement st(&db, &tr);
    // RDB$FIELD_NAME is padded with blanks, so TRIM is needed for it to match the list's column
    // names. Columns without a character length, such as numbers, are left out, which Kes takes as
    // no limit.
    st.SetSQL(QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS ALAN, F.RDB$CHARACTER_LENGTH AS UZUNLUK "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :TABLO AND F.RDB$CHARACTER_LENGTH IS NOT NULL"));
    st.ParamByName(QStringLiteral("TABLO"))->SetAsString(tablo);
    st.ExecQuery();
    while (!st.Eof()) {
        g.insert(st.FieldByName(QStringLiteral("ALAN"))->AsString(),
                 st.FieldByName(QStringLiteral("UZUNLUK"))->AsInteger());
        st.Next();
    }
    return g;
}

// One seed run: its own write transaction, the column widths of its table and the row being
// written, so that a failure names the row.
class TTohumCalismasi {
public:
    TTohumCalismasi(fb::Database& db, const QString& yordam, const QString& tablo)
        : fDb(db), fTr(&db), fYordam(yordam), fTablo(tablo) {
        fTr.TRParams = fb::Transaction::WriteParams();
        fTr.StartTransaction();
        fGenislik = MetinGenislikleri(db, fTr, tablo);
    }

    fb::Database& Db() { return fDb; }
    fb::Transaction& Tr() { return fTr; }
    // The list row in work, counted from 1; 0 while the work belongs to no single row. The loops
    // set it before they touch a row, because Calistir puts it into the error.
    int Satir = 0;
    TTohumSonucu Sonuc;

    // A text as the column stores it: cut to the column's width.
    QString Kes(const QString& alan, const QString& deger) const {
        // With a width of 10 a text of 12 characters loses its last 2; a column without a known
        // width gives 0 and the text stays whole.
        const int w = fGenislik.value(alan, 0);
        return w > 0 ? deger.left(w) : deger;
    }

    void Metin(fb::Statement& st, const QString& alan, const QString& deger) const {
        fb::Param* p = st.ParamByName(alan);
        if (deger.isEmpty())
            p->Clear(); // an empty list value leaves (or makes) the column empty
        else
            p->SetAsString(Kes(alan, deger));
    }

    // The body's statements are local to it and so are gone before Commit or Rollback. A failure
    // in the body or in the commit ends the run as one ETohumHatasi; an Exception carries its text
    // as a QString, while that of other standard exceptions is read as UTF-8 bytes.
    template <typename F> TTohumSonucu Calistir(F&& govde) {
        try {
            govde(*this);
            fTr.Commit();
        } catch (const std::exception& e) {
            if (fTr.InTransaction()) fTr.Rollback();
            const Exception* ex = dynamic_cast<const Exception*>(&e);
            throw ETohumHatasi(fYordam, Satir, ex ? ex->message() : QString::fromUtf8(e.what()));
        }
        return Sonuc;
    }

private:
    fb::Database& fDb;
    fb::Transaction fTr;
    QString fYordam;
    QString fTablo;
    QHash<QString, int> fGenislik;
};

QSet<QString> MevcutDegerler(TTohumCalismasi& c, const QString& sql) {
    QSet<QString> s;
    fb::Statement st(&c.Db(), &c.Tr());
    st.SetSQL(sql);
    st.ExecQuery();
    while (!st.Eof()) {
        // Nulls are left out, so a table row without a value in this column counts as no match for
        // a list row.
        if (!st.Fields(0)->IsNull()) s.insert(st.Fields(0)->AsString());
        st.Next();
    }
    return s;
}

TTohumTablosu VeriOku(const QString& yordam, const QString& dosya) {
    try {
        return TohumVerisi::Oku(dosya);
    } catch (const Exception& e) {
        throw ETohumHatasi(yordam, 0, e.message());
    }
}

// Add-when-missing: rows whose match column (as stored) is missing are appended with the
// listed columns; rows already there are not touched.
TTohumSonucu EksikleriEkle(fb::Database& db, const QString& yordam, const QString& tablo,
                           const QString& dosya, const QString& eslesme,
                           const QStringList& paraAlanlari = {}) {
    const TTohumTablosu veri = VeriOku(yordam, dosya);
    TTohumCalismasi c(db, yordam, tablo);
    return c.Calistir([&](TTohumCalismasi& c) {
        QSet<QString> mevcut = MevcutDegerler(c, QStringLiteral("SELECT %1 FROM %2").arg(eslesme, tablo));
        QStringList params;
        for (const QString& a : veri.Alanlar)
            params << u':' + a;
        fb::Statement ins(&c.Db(), &c.Tr());
        ins.SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tablo, veri.Alanlar.join(u','), params.join(u',')));
        const int k = veri.AlanNo(eslesme);
        for (int i = 0; i < veri.SatirSayisi(); ++i) {
            c.Satir = i + 1;
            // Compared in the stored, cut form: otherwise a key longer than the column would not
            // be found again on the next run and would be added a second time.
            const QString anahtar = c.Kes(eslesme, veri.Deger(i, k));
            if (mevcut.contains(anahtar)) continue;
            for (int a = 0; a < veri.Alanlar.size(); ++a) {
                const QString& alan = veri.Alanlar[a];
                // These columns go in as Currency, where an empty or unreadable number becomes 0,
                // while an empty text column is cleared by Metin.
                if (paraAlanlari.contains(alan))
                    ins.ParamByName(alan)->SetAsCurrency(Currency::fromDouble(veri.Deger(i, a).toDouble()));
                else
                    c.Metin(ins, alan, veri.Deger(i, a));
            }
            ins.ExecQuery();
            // Remembered, so that a key the list repeats is added once.
            mevcut.insert(anahtar);
            ++c.Sonuc.Eklenen;
        }
    });
}

// Add-or-rename on KOD: every code of the template exists afterwards and carries its name.
TTohumSonucu KodlariYaz(fb::Database& db, const QString& yordam, const QString& tablo, const QString& dosya) {
    const TTohumTablosu veri = VeriOku(yordam, dosya);
    TTohumCalismasi c(db, yordam, tablo);
    return c.Calistir([&](TTohumCalismasi& c) {
        // Each code maps to its lowest ID: the rows come in ID order and later ones with the same
        // code are passed over, so a duplicate account stays untouched.
        QHash<QString, int> idler;
        {
            fb::Statement st(&c.Db(), &c.Tr());
            st.SetSQL(QStringLiteral("SELECT KOD, ID FROM %1 ORDER BY ID").arg(tablo));
            st.ExecQuery();
            while (!st.Eof()) {
                const QString kod = st.Fields(0)->AsString();
                if (!idler.contains(kod)) idler.insert(kod, st.Fields(1)->AsInteger());
                st.Next();
            }
        }
        fb::Statement ins(&c.Db(), &c.Tr());
        // RETURNING hands back the new ID, which goes into idler so that a code repeated later in
        // the list updates the row just added.
        ins.SetSQL(QStringLiteral("INSERT INTO %1 (KOD, ADI) VALUES (:KOD, :ADI) RETURNING ID").arg(tablo));
        fb::Statement upd(&c.Db(), &c.Tr());
        upd.SetSQL(QStringLiteral("UPDATE %1 SET KOD = :KOD, ADI = :ADI WHERE ID = :ID").arg(tablo));
        const int k = veri.AlanNo(QStringLiteral("KOD")), a = veri.AlanNo(QStringLiteral("ADI"));
        for (int i = 0; i < veri.SatirSayisi(); ++i) {
            c.Satir = i + 1;
            const QString kod = c.Kes(QStringLiteral("KOD"), veri.Deger(i, k));
            // With 100 in the table and a list of 100 and 100 00, the first is updated and the
            // second added: Yazilan 1, Eklenen 1. Yazilan counts a found row even when its name
            // was already the same.
            auto it = idler.constFind(kod);
            if (it == idler.constEnd()) {
                c.Metin(ins, QStringLiteral("KOD"), kod);
                c.Metin(ins, QStringLiteral("ADI"), veri.Deger(i, a));
                ins.ExecQuery();
                idler.insert(kod, ins.Fields(0)->AsInteger());
                ++c.Sonuc.Eklenen;
            } else {
                c.Metin(upd, QStringLiteral("KOD"), kod);
                c.Metin(upd, QStringLiteral("ADI"), veri.Deger(i, a));
                upd.ParamByName(QStringLiteral("ID"))->SetAsInteger(it.value());
                upd.ExecQuery();
                ++c.Sonuc.Yazilan;
            }
        }
    });
}

} // namespace

TTohumSonucu GelirHesaplariniOlustur(fb::Database& db) {
    return EksikleriEkle(db, QStringLiteral("Gelir hesapları"), QStringLiteral("GELIR"),
                         QStringLiteral("gelir.tsv"), QStringLiteral("KOD"), {QStringLiteral("KDV_ORAN")});
}

TTohumSonucu GiderHesaplariniOlustur(fb::Database& db) {
    return EksikleriEkle(db, QStringLiteral("Gider hesapları"), QStringLiteral("GIDER"),
                         QStringLiteral("gider.tsv"), QStringLiteral("KOD"), {QStringLiteral("KDV_ORAN")});
}

// The table and its match column share the name ILILCE.
TTohumSonucu IlceTanimlariOlustur(fb::Database& db) {
    return EksikleriEkle(db, QStringLiteral("İlçeler"), QStringLiteral("ILILCE"),
                         QStringLiteral("ililce.tsv"), QStringLiteral("ILILCE"));
}

// Asks first whether the table has rows at all, because EksikleriEkle alone would add the list's
// missing offices beside the user's own.
TTohumSonucu VergiDairesiListesiOlustur(fb::Database& db) {
    const QString yordam = QStringLiteral("Vergi daireleri");
    {
        // The list goes only into an empty table: a user's own offices stop it.
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        fb::Statement st(&db, &tr);
        try {
            st.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM VERGI_DAIRELERI"));
            st.ExecQuery();
            const bool dolu = !st.Eof();
            st.Close();
            tr.Commit();
            if (dolu) return {};
        } catch (const Exception& e) {
            throw ETohumHatasi(yordam, 0, e.message());
        }
    }
    return EksikleriEkle(db, yordam, QStringLiteral("VERGI_DAIRELERI"), QStringLiteral("vergi_daireleri.tsv"),
                         QStringLiteral("KODU"));
}

TTohumSonucu BankaListesiOlusturuluyor(fb::Database& db) {
    return EksikleriEkle(db, QStringLiteral("Bankalar"), QStringLiteral("BANKA_LISTE"),
                         QStringLiteral("bankalar.tsv"), QStringLiteral("BANKA_KISAADI"));
}

TTohumSonucu GrupOlustur(fb::Database& db) {
    const QString yordam = QStringLiteral("Gruplar");
    const TTohumTablosu veri = VeriOku(yordam, QStringLiteral("gruplar.tsv"));
    TTohumCalismasi c(db, yordam, QStringLiteral("GRUPLAR"));
    return c.Calistir([&](TTohumCalismasi& c) {
        // Two fields make the key, and the tab keeps them apart: type 1 with code 23 and type 12
        // with code 3 would otherwise both read 123.
        QHash<QString, int> idler; // GRUP_TURU + tab + GRUP_KODU -> first ID
        {
            fb::Statement st(&c.Db(), &c.Tr());
            st.SetSQL(QStringLiteral("SELECT GRUP_TURU, GRUP_KODU, ID FROM GRUPLAR ORDER BY ID"));
            st.ExecQuery();
            while (!st.Eof()) {
                const QString a = st.Fields(0)->AsString() + u'\t' + st.Fields(1)->AsString();
                if (!idler.contains(a)) idler.insert(a, st.Fields(2)->AsInteger());
                st.Next();
            }
        }
        QStringList atama, params;
        for (const QString& a : veri.Alanlar) {
            atama << a + QStringLiteral(" = :") + a;
            params << u':' + a;
        }
        fb::Statement ins(&c.Db(), &c.Tr());
        ins.SetSQL(QStringLiteral("INSERT INTO GRUPLAR (%1) VALUES (%2)")
                       .arg(veri.Alanlar.join(u','), params.join(u',')));
        fb::Statement upd(&c.Db(), &c.Tr());
        upd.SetSQL(QStringLiteral("UPDATE GRUPLAR SET %1 WHERE ID = :ID").arg(atama.join(u',')));
        const int tur = veri.AlanNo(QStringLiteral("GRUP_TURU")),
                  kod = veri.AlanNo(QStringLiteral("GRUP_KODU"));
        for (int i = 0; i < veri.SatirSayisi(); ++i) {
            c.Satir = i + 1;
            // The type goes through toInt so that it is spelled as a plain number, like the one
            // read from the table: "01" in the list becomes "1".
            const QString anahtar = QString::number(veri.Deger(i, tur).toInt()) + u'\t' +
                                    c.Kes(QStringLiteral("GRUP_KODU"), veri.Deger(i, kod));
            auto it = idler.constFind(anahtar);
            fb::Statement& st = it == idler.constEnd() ? ins : upd;
            for (int a = 0; a < veri.Alanlar.size(); ++a) {
                if (a == tur)
                    st.ParamByName(veri.Alanlar[a])->SetAsInteger(veri.Deger(i, a).toInt());
                else
                    c.Metin(st, veri.Alanlar[a], veri.Deger(i, a));
            }
            if (&st == &upd) {
                upd.ParamByName(QStringLiteral("ID"))->SetAsInteger(it.value());
                ++c.Sonuc.Yazilan;
            } else {
                ++c.Sonuc.Eklenen;
            }
            st.ExecQuery();
            if (&st == &ins) idler.insert(anahtar, -1); // a list repeats no key; nothing to update later
        }
    });
}

// The template only picks the file; the table is the same for each, so running a second template
// adds its accounts and renames shared codes but removes nothing.
TTohumSonucu HesapPlaniOlustur(fb::Database& db, TohumVerisi::THesapPlaniSablonu sablon) {
    return KodlariYaz(db, QStringLiteral("Hesap planı"), QStringLiteral("HESAPPLANI"),
                      TohumVerisi::SablonDosyasi(sablon));
}

TTohumSonucu HesapPlaniOlusturSubesiz(fb::Database& db) {
    return HesapPlaniOlustur(db, TohumVerisi::THesapPlaniSablonu::Subesiz);
}
TTohumSonucu HesapPlaniOlusturSubeli(fb::Database& db) {
    return HesapPlaniOlustur(db, TohumVerisi::THesapPlaniSablonu::Subeli);
}
TTohumSonucu HesapPlaniOlusturKebir(fb::Database& db) {
    return HesapPlaniOlustur(db, TohumVerisi::THesapPlaniSablonu::Kebir);
}
TTohumSonucu HesapPlaniOlusturZorunlu(fb::Database& db) {
    return HesapPlaniOlustur(db, TohumVerisi::THesapPlaniSablonu::Zorunlu);
}

TTohumSonucu UyeHesapPlaniOlustur(fb::Database& db) {
    return KodlariYaz(db, QStringLiteral("Üye hesap planı"), QStringLiteral("UYEHESAPPLANI"),
                      QStringLiteral("uyehesapplani.tsv"));
}

// Works in the caller's transaction and doesn't commit, so the new accounts stand or fall with the
// caller's own work. For "100 01 005" it adds that account, then "100 01", then "100", and stops
// at the first parent it finds.
void HesapVeUstHesaplariniEkle(fb::Database& db, fb::Transaction& tr, const QString& kod,
                               const QString& adi) {
    if (kod.trimmed().isEmpty()) return;
    // Empty parts are dropped, so the parents are joined with single blanks even when kod has
    // double ones.
    QStringList gruplar = kod.split(u' ', Qt::SkipEmptyParts);
    fb::Statement var(&db, &tr);
    var.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM HESAPPLANI WHERE KOD = :KOD"));
    fb::Statement ins(&db, &tr);
    ins.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
    auto VarMi = [&](const QString& k) {
        var.ParamByName(QStringLiteral("KOD"))->SetAsString(k);
        var.ExecQuery();
        const bool sonuc = !var.Eof();
        // Closed after each look, because the same statement is run again for the next parent.
        var.Close();
        return sonuc;
    };
    auto Ekle = [&](const QString& k, const QString& a) {
        ins.ParamByName(QStringLiteral("KOD"))->SetAsString(k);
        ins.ParamByName(QStringLiteral("ADI"))->SetAsString(a.left(73));
        ins.ExecQuery();
    };
    // An account that is already there keeps its name, and its parents aren't checked.
    if (VarMi(kod)) return;
    Ekle(kod, adi);
    while (gruplar.size() > 1) {
        gruplar.removeLast();
        const QString ust = gruplar.join(u' ');
        if (VarMi(ust)) return;
        Ekle(ust, QStringLiteral("TANIMSIZ HESAP !"));
    }
}

// Runs the seeds one after another, each with its own transactions. A failure leaves the loop as
// an exception, keeps what the earlier steps committed and skips the closing empty text. The steps
// look for their keys in the table before they add, so a later run finds the rows of an earlier
// one again.
void YeniFirmaTohumla(fb::Database& db, const std::function<void(const QString&)>& ilerleme) {
    struct Adim {
        const char16_t* Metin;
        TTohumSonucu (*Yordam)(fb::Database&);
    };
    // The step without a text runs while the previous message still stands.
    static const Adim adimlar[] = {
        {u"Gelir hesapları oluşturuluyor...", &GelirHesaplariniOlustur},
        {u"Gider hesapları oluşturuluyor...", &GiderHesaplariniOlustur},
        {u"İlçeler oluşturuluyor...", &IlceTanimlariOlustur},
        {u"Vergi daireleri oluşturuluyor...", &VergiDairesiListesiOlustur},
        {u"Bankalar oluşturuluyor...", &BankaListesiOlusturuluyor},
        {u"Gruplar oluşturuluyor...", &GrupOlustur},
        {u"Hesap planı oluşturuluyor...", &HesapPlaniOlusturSubesiz},
        {nullptr, &UyeHesapPlaniOlustur},
    };
    for (const Adim& a : adimlar) {
        if (a.Metin && ilerleme) ilerleme(QString::fromUtf16(a.Metin));
        a.Yordam(db);
    }
    if (ilerleme) ilerleme(QString());
}

// With varsayilanAyarla the first row is reset to the defaults; without it a new row is added even
// when the table has one already. The settings and the cash box share one run, so a failure in
// either stores neither.
void AyarlarTablosu_Ilkayarlariyap(fb::Database& db, bool varsayilanAyarla) {
    const QString yordam = QStringLiteral("Varsayılan ayarlar");
    const TTohumTablosu veri = VeriOku(yordam, QStringLiteral("ayarlar_ilk.tsv"));
    TTohumCalismasi c(db, yordam, QStringLiteral("AYARLAR"));
    c.Calistir([&](TTohumCalismasi& c) {
        const int alanNo = veri.AlanNo(QStringLiteral("ALAN")), turNo = veri.AlanNo(QStringLiteral("TUR")),
                  degerNo = veri.AlanNo(QStringLiteral("DEGER"));
        QStringList alanlar, params, atama;
        // The list is turned on its side: each of its rows names one column of the single AYARLAR
        // row, so the list is gone through once to build the SQL and a second time to fill in the
        // values.
        for (const QStringList& s : veri.Satirlar) {
            alanlar << s[alanNo];
            params << u':' + s[alanNo];
            atama << s[alanNo] + QStringLiteral(" = :") + s[alanNo];
        }
        fb::Statement st(&c.Db(), &c.Tr());
        bool ekle = !varsayilanAyarla;
        int id = 0;
        if (varsayilanAyarla) {
            fb::Statement ilk(&c.Db(), &c.Tr());
            ilk.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM AYARLAR ORDER BY ID"));
            ilk.ExecQuery();
            ekle = ilk.Eof(); // nothing to reset: write a new row
            if (!ekle) id = ilk.Fields(0)->AsInteger();
        }
        if (ekle)
            st.SetSQL(QStringLiteral("INSERT INTO AYARLAR (%1) VALUES (%2)")
                          .arg(alanlar.join(u','), params.join(u',')));
        else
            st.SetSQL(QStringLiteral("UPDATE AYARLAR SET %1 WHERE ID = :ID").arg(atama.join(u',')));
        for (int i = 0; i < veri.SatirSayisi(); ++i) {
            c.Satir = i + 1;
            fb::Param* p = st.ParamByName(veri.Deger(i, alanNo));
            const QString tur = veri.Deger(i, turNo), deger = veri.Deger(i, degerNo);
            // TUR decides how the text is passed: para as Currency, tamsayi as an integer, and
            // anything else as text cut to the column.
            if (tur == QStringLiteral("para"))
                p->SetAsCurrency(Currency::fromDouble(deger.toDouble()));
            else if (tur == QStringLiteral("tamsayi"))
                p->SetAsInteger(deger.toInt());
            else
                p->SetAsString(c.Kes(veri.Deger(i, alanNo), deger)); // ENOTERSIFRE: an empty text
        }
        if (!ekle) st.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        // The statement covers the whole list, so an error from here on is reported without a row
        // number.
        c.Satir = 0;
        st.ExecQuery();
        // The firm-year's cash box.
        fb::Statement kasa(&c.Db(), &c.Tr());
        kasa.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM KASA WHERE KASA_KODU = :KOD"));
        kasa.ParamByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("00"));
        kasa.ExecQuery();
        // Added only when code 00 is missing, so a reset keeps an existing cash box as it is.
        if (kasa.Eof()) {
            fb::Statement ins(&c.Db(), &c.Tr());
            ins.SetSQL(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI, MUHASEBE_KODU) "
                                      "VALUES (:KOD, :ADI, 0, :MUH)"));
            ins.ParamByName(QStringLiteral("KOD"))->SetAsString(QStringLiteral("00"));
            ins.ParamByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("Merkez Kasa"));
            ins.ParamByName(QStringLiteral("MUH"))->SetAsString(QStringLiteral("100 00"));
            ins.ExecQuery();
        }
    });
}

int BankaImageAdedi() {
    return 52;
}

QString BankaAdi(int index) {
    // Read once at the first call and kept until the program ends. When the read fails the empty
    // table is kept too, and later calls return an empty name without another try.
    static const TTohumTablosu bankalar = [] {
        try {
            return TohumVerisi::Oku(QStringLiteral("bankalar.tsv"));
        } catch (const Exception&) {
            return TTohumTablosu();
        }
    }();
    // The index is the row's place in the list, counted from 0, so reordering the list changes the
    // name an index gives.
    if (index < 0 || index >= bankalar.SatirSayisi()) return QString();
    return bankalar.Deger(index, bankalar.AlanNo(QStringLiteral("BANKA_KISAADI")));
}

} // namespace FirmaTohumlari
