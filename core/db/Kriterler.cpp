#include "core/db/Kriterler.h"
#include "core/db/FDQuery.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/db/SorguCalistir.h"
#include "core/lib/Donusumler.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/FbDataSet.h"

namespace MurvaDB {

void TTabloKritericlass::Assign(const TTabloKriteri& k) {
    AlanAdi = k.AlanAdi;
    Kosul = k.Kosul;
    Deger = k.Deger;
    Oprtr = k.Oprtr;
    ParametreAdi = k.ParametreAdi;
    Onay = k.Onay;
}

TTabloKriteri TTabloKritericlass::Kriter() const {
    return {AlanAdi, Kosul, Deger, Oprtr, ParametreAdi, Onay};
}

TTabloKriteri TabloKriteriEkleCokDegerli(const QString& AlanAdi, const TKriterDegerleri& Degerler,
                                         TKriterKosulu Kosul, TSqlOperator Oprtr, const QString& ParametreAdi,
                                         bool Onay, const QString& Onek) {
    TTabloKriteri k;
    k.AlanAdi = AlanAdi;
    k.Kosul = Kosul;
    k.Deger = Degerler;
    k.Oprtr = Oprtr;
    k.Onay = Onay;
    k.ParametreAdi = ParametreAdi.isEmpty()
                         ? Onek + AlanAdi
                         : QString(Onek + ParametreAdi).replace(QStringLiteral("::"), QStringLiteral(":"));
    return k;
}

TTabloKriteri TabloKriteriEkle(const QString& AlanAdi, const Variant& Deger, TKriterKosulu Kosul,
                               TSqlOperator Oprtr, const QString& ParametreAdi, bool Onay,
                               const QString& Onek) {
    return TabloKriteriEkleCokDegerli(AlanAdi, {Deger}, Kosul, Oprtr, ParametreAdi, Onay, Onek);
}

TTabloKriteri SQLKriteriEkle(const QString& AlanAdi, TSqlOperator Oprtr, bool Onay) {
    TTabloKriteri k;
    k.AlanAdi = AlanAdi;
    k.Kosul = kkEsit;
    k.Oprtr = Oprtr;
    k.Onay = Onay;
    return k;
}

static TTabloKriteri Sozde(const char* Ad, bool Onay) {
    TTabloKriteri k;
    k.AlanAdi = QString::fromLatin1(Ad);
    k.Onay = Onay;
    return k;
}
TTabloKriteri KriterParantezAc(bool Onay) {
    return Sozde("(", Onay);
}
TTabloKriteri KriterParantezKapat(bool Onay) {
    return Sozde(")", Onay);
}
TTabloKriteri KriterVe(bool Onay) {
    return Sozde("AND", Onay);
}

TKriterDegerleri KriterDegerleriniAyir(const QString& Metin) {
    TKriterDegerleri d;
    if (Metin.isEmpty()) return d;
    for (const QString& p : MetniParcala(Metin, QStringLiteral(",; "), true))
        d << Variant(p);
    return d;
}

QString KriterSQL(const QString& AlanAdi, TKriterKosulu Kosul, const QString& ParametreAdi, bool KosulEkle,
                  const QString& Onek) {
    QString sonuc = AlanAdi;
    const QStringList noktali = AlanAdi.split(u'.', Qt::SkipEmptyParts);
    if (noktali.size() == 2 && SozdeAlanMi(noktali[1])) sonuc = noktali[1];
    if (NoktaSayisi(sonuc) > 1) {
        const QStringList p = sonuc.split(u'.', Qt::SkipEmptyParts);
        if (p.size() > 2) sonuc = p[p.size() - 2] + u'.' + p.last();
    }
    if (SozdeAlanMi(sonuc) || !KosulEkle || sonuc.isEmpty()) return sonuc;
    const QString yer = QString(Onek + (ParametreAdi.isEmpty() ? AlanAdi : ParametreAdi))
                            .replace(QStringLiteral("::"), QStringLiteral(":"));
    auto ikili = [&]() {
        const QStringList p = ParametreAdlariniAyir(ParametreAdi);
        if (p.size() != 2)
            throw EVeriKatmaniHatasi(QStringLiteral("Between parametre hatası : ") + AlanAdi +
                                     QStringLiteral(" | ") + ParametreAdi + QStringLiteral(" | ") +
                                     p.join(QStringLiteral("\r\n")));
        return p[0] + QStringLiteral(" AND ") + p[1];
    };
    switch (Kosul) {
    case kkEsit:
        return sonuc + u'=' + yer;
    case kkEsitDegil:
        return sonuc + QStringLiteral("<>") + yer;
    case kkBuyuk:
        return sonuc + u'>' + yer;
    case kkBuyukEsit:
        return sonuc + QStringLiteral(">=") + yer;
    case kkKucuk:
        return sonuc + u'<' + yer;
    case kkKucukEsit:
        return sonuc + QStringLiteral("<=") + yer;
    case kkLike:
        return sonuc + QStringLiteral(" LIKE ") + yer;
    case kkIn:
        return sonuc + QStringLiteral(" IN (") + yer + u')';
    case kkContaining:
        return sonuc + QStringLiteral(" CONTAINING ") + yer;
    case kkBetween:
        return sonuc + QStringLiteral(" BETWEEN ") + ikili();
    case kkIsNull:
        return sonuc + QStringLiteral(" IS NULL ");
    case kkNotLike:
        return sonuc + QStringLiteral(" NOT LIKE ") + yer;
    case kkNotIn:
        return sonuc + QStringLiteral(" NOT IN (") + yer + u')';
    case kkNotContaining:
        return sonuc + QStringLiteral(" NOT CONTAINING ") + yer;
    case kkNotBetween:
        return sonuc + QStringLiteral(" NOT BETWEEN ") + ikili();
    case kkIsNotNull:
        return sonuc + QStringLiteral(" IS NOT NULL ");
    }
    return sonuc;
}

static Variant Degeri(TKriterKosulu Kosul, const TKriterDegerleri& Degerler, int Index) {
    if (Index < 0 || Index >= Degerler.size()) return Variant::null();
    if (Kosul == kkContaining) return Variant(TurkceBuyukHarf(Donusumler::VarMetin(Degerler[Index])));
    return Degerler[Index];
}

Variant KriterDegeri(const TTabloKriteri& Kriter, int Index) {
    return Degeri(Kriter.Kosul, Kriter.Deger, Index);
}
Variant KriterNesnesiDegeri(const TTabloKritericlass& Kriter, int Index) {
    return Degeri(Kriter.Kosul, Kriter.Deger, Index);
}

bool DB_KayitVarmi(const QString& TabloAdi, const QStringList& Alanlar, const QList<Variant>& Degerler,
                   const QString& FirmaKodu, int32_t Yil) {
    if (Alanlar.isEmpty() && FirmaKodu.isEmpty() && Yil == -1) return false;
    if (Alanlar.size() != Degerler.size()) {
        DuzMesaj(QStringLiteral("HATA - DB_KayitVarmi : Alan sayısı kadar değer girmeniz gerekmektedir."));
        return false;
    }
    TSorguCalistir q(TabloAdi, dtDataSet);
    q.Skip().SetBitis(2);
    q.Select(TabloAdi);
    if (Yil >= 0) q.KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
    if (!FirmaKodu.isEmpty()) q.KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
    for (const QString& a : Alanlar)
        q.KriterEkle(KriterSQL(a, kkEsit, QString(), true, QStringLiteral(":")), sopAND);
    q.ParametreEkle(QStringLiteral("YIL"), ptInteger, Yil);
    q.ParametreEkle(QStringLiteral("FIRMA_KODU"), ptString, FirmaKodu);
    for (int i = 0; i < Alanlar.size(); ++i)
        if (ZIZTabloParametresi* p = q.ParamByName(Alanlar[i])) p->SetAsVariant(Degerler[i]);
    q.Open(false, false);
    q.First();
    const int n = q.RecordCount();
    q.Close();
    return n > 0;
}

bool DB_KayitSil(const QString& TabloAdi, const TKriterArray& Kriterler, const QString& FirmaKodu,
                 int32_t Yil, TSorguCalistir* Sorgu) {
    try {
        std::unique_ptr<TSorguCalistir> kendi;
        TSorguCalistir* q = Sorgu;
        if (!q) {
            kendi = std::make_unique<TSorguCalistir>(TabloAdi, dtQuery);
            q = kendi.get();
        }
        q->Delete(TabloAdi);
        if (Yil >= 0) q->KriterEkle(QStringLiteral("YIL=:YIL"), sopAND);
        if (!FirmaKodu.isEmpty()) q->KriterEkle(QStringLiteral("FIRMA_KODU=:FIRMA_KODU"), sopAND);
        for (const TTabloKriteri& k : Kriterler)
            q->KriterEkle(
                KriterSQL(k.AlanAdi, k.Kosul, IkiNoktaSil(k.ParametreAdi), true, QStringLiteral(":")),
                sopAND);
        q->ParametreEkle(QStringLiteral("YIL"), ptInteger, Yil);
        q->ParametreEkle(QStringLiteral("FIRMA_KODU"), ptString, FirmaKodu);
        for (const TTabloKriteri& k : Kriterler) {
            if (k.Deger.isEmpty()) continue;
            const QString ad = k.ParametreAdi.isEmpty() ? k.AlanAdi : IkiNoktaSil(k.ParametreAdi);
            if (ZIZTabloParametresi* p = q->ParamByName(ad)) p->SetAsVariant(k.Deger.first());
        }
        q->Execute(false);
        if (kendi) q->CommitRetaining();
        return true;
    } catch (...) {
        return false;
    }
}

QString FibDataSetHazirla(const QString& TabloAdi, fb::FbDataSet* DataSet, const QString& SQL,
                          const QString& Anahtar) {
    QString sonuc;
    if (DataSet->SelectSQL != SQL && DataSet->Active()) DataSet->Close();
    // Modify statements are written from the table and key when a row is first posted.
    DataSet->InsertSQL.clear();
    DataSet->UpdateSQL.clear();
    DataSet->DeleteSQL.clear();
    DataSet->RefreshSQL.clear();
    DataSet->AutoUpdateOptions.AutoReWriteSqls = false;
    DataSet->SelectSQL = SQL;
    const QStringList parcalar = TabloAdi.split(u',', Qt::SkipEmptyParts);
    const QString ana = (parcalar.isEmpty() ? TabloAdi : parcalar.first()).trimmed();
    DataSet->AutoUpdateOptions.UpdateTableName = ana;
    DataSet->AutoUpdateOptions.KeyFields = Anahtar;
    if (Anahtar == QLatin1String("ID")) return sonuc;
    QString anahtar = Anahtar;
    fb::Database* db = DataSet->GetDatabase();
    if (anahtar.isEmpty() && db) {
        anahtar = MetaVeriOnbellegi::BirincilAnahtar(db, ana).join(u';');
        sonuc = anahtar;
        DataSet->AutoUpdateOptions.KeyFields = anahtar;
    }
    if (SQL.left(6).toUpper() == QLatin1String("SELECT")) {
        bool uygun = !anahtar.isEmpty() && db;
        if (uygun) {
            const QStringList kolonlar = MetaVeriOnbellegi::Alanlar(db, ana);
            for (const QString& k : anahtar.split(u';', Qt::SkipEmptyParts))
                uygun = uygun && kolonlar.contains(k.trimmed(), Qt::CaseInsensitive);
        }
        const auto toplamli = [&SQL] {
            const QString buyuk = SQL.toUpper();
            return buyuk.contains(QLatin1String("SUM(")) || buyuk.contains(QLatin1String("SUM ("));
        };
        if (!uygun && !toplamli())
            DuzMesaj(TabloAdi + QStringLiteral(" isimli tabloda birincil anahtar hatası. : ") + anahtar);
    }
    DataSet->SelectSQL = SQL;
    return sonuc;
}

QString FDDataSetHazirla(const QString& TabloAdi, TFDQuery* Query, const QString& Anahtar) {
    if (!Anahtar.isEmpty() || !Query || !Query->GetDatabase()) return {};
    const QStringList parcalar = TabloAdi.split(u',', Qt::SkipEmptyParts);
    const QString ana = (parcalar.isEmpty() ? TabloAdi : parcalar.first()).trimmed();
    return MetaVeriOnbellegi::BirincilAnahtar(Query->GetDatabase(), ana).join(u';');
}

QString RestDataSetHazirla(const QString& TabloAdi, TvxRestDataSet* DataSet, const QString& Anahtar) {
    if (!Anahtar.isEmpty() || !DataSet || !VeriTasarimi::VarsayilanVeriTasarimi) return {};
    const QStringList parcalar = TabloAdi.split(u',', Qt::SkipEmptyParts);
    const QString ana = (parcalar.isEmpty() ? TabloAdi : parcalar.first()).trimmed();
    const VeriTasarimi::TFirebirdTableCreator* tablo = VeriTasarimi::VarsayilanVeriTasarimi->TabloBul(ana);
    if (!tablo) return {};
    QStringList anahtar;
    for (int i = 0; i < tablo->FieldDefs().Count(); ++i)
        if (tablo->FieldDefs().Items(i)->PrimaryKey) anahtar << tablo->FieldDefs().Items(i)->Name;
    return anahtar.join(u';');
}

} // namespace MurvaDB
