// The record through the data link: new, open, check, save and delete, and the thin data-set
// operations callers use the link by.
#include "core/db/MurvaField.h"
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZInsert.h"
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/FbError.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/EditBase.h"
#include "platform/ui/Editors.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QDialog>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace MurvaExpress {

using namespace MurvaDB;

namespace {

using Kitaplik::Bildir;

// Carries one record between the table and the bound editors, and deletes records singly or as the
// grid's selection. fSaglayici decides where field access, post and commit go: to the open table
// for aiDBTablo, otherwise to the insert statement. A grid link leaves editing to
// GridDetayVeriBaglantisi; Yeni and Ac set that link's KaynakVeriBaglantisi, through which a later
// Kaydet or Sil finds the grid row to change. A null AnahtarDegeri marks a new record: Yeni clears
// it, and a successful Kaydet fills it when a key column is named.
void TabloAcilamadi() {
    Bildir(QStringLiteral("Tablo açılamadı."), QStringLiteral("DİKKAT"), Kitaplik::mrDikkat1);
}

// Focuses the editor when its window part can take it; a refusal is no error.
void EditoreOdaklan(QWidget* Edit) {
    QWidget* sahip = Edit ? Edit->parentWidget() : nullptr;
    if (!Edit || (sahip && (!sahip->isVisible() || !sahip->isEnabled()))) return;
    GuvenliOdaklan(Edit);
}

// The nearest window among the link's owners.
QWidget* BaglantiFormu(const QObject* o) {
    for (; o; o = o->parent())
        if (auto* w = qobject_cast<const QWidget*>(o)) return const_cast<QWidget*>(w)->window();
    return nullptr;
}

// Shows a record form for confirmation; whether its own confirm set Tag to 1.
bool FormuOnaylat(QWidget* Form) {
    // Cleared first, so a confirm left from an earlier showing cannot count for this one.
    Form->setProperty("Tag", 0);
    if (auto* d = qobject_cast<QDialog*>(Form))
        d->exec();
    else
        Form->show();
    return Form->property("Tag").toInt() == 1;
}

// A check box takes a truth value: a Boolean as it is, "T" or "t" for a text, else whether the
// value is filled.
void EditoreYaz(TvxBaglanti* b, const Variant& v) {
    // Editors other than check boxes take the value unchanged. For a check box the text "T" gives
    // true and "F" gives false, while a number is judged by VarDoluMu.
    if (!qobject_cast<TcxCheckBox*>(b->Edit())) return b->EditDegeriAyarla(v);
    if (v.type() == varBoolean) return b->EditDegeriAyarla(v);
    if (v.isText())
        return b->EditDegeriAyarla(
            Variant(v.toString() == QLatin1String("T") || v.toString() == QLatin1String("t")));
    b->EditDegeriAyarla(Variant(Donusumler::VarDoluMu(v)));
}

bool TarihTipi(VeriTasarimi::TFirebirdFieldType t) {
    using namespace VeriTasarimi;
    return t == fbtDate || t == fbtTime || t == fbtDateTime;
}

// The grid column that holds the key: named after the view and the key column.
TcxGridColumn* AnahtarSutunu(const TcxGridTableView* v, const QString& AnahtarAlan) {
    if (!v || AnahtarAlan.isEmpty()) return nullptr;
    return v->ColumnByName(v->Name() + AnahtarAlan);
}

} // namespace

// ---- editors ------------------------------------------------------------------------------------

void TvxBazVeriBaglantisi::EditorlereYaz(bool YeniKayit) {
    // The design and the table object are used for a new record too, since the defaults come from
    // the design; fDBTablo must therefore exist in both modes.
    VeriTasarimi::TVeriTAsarimi* tasarim = fDBTablo->GecerliTasarim();
    const bool tasarimDolu = tasarim && tasarim->Tablolar().Count() > 0;
    // The table's design is looked up once for all the editors.
    const VeriTasarimi::TFirebirdTableCreator* tablo = tasarimDolu ? tasarim->TabloBul(TabloAdi) : nullptr;
    // An open record's columns are read from the table directly. The select lists the bound columns
    // in the bindings' order, so each binding tries the column after the last one before the search
    // by name.
    const bool tabloAcik = !YeniKayit && fSaglayici == aiDBTablo && fDBTablo->Active();
    int sonraki = 0;
    // With selected columns ID, ADI, KOD the guess after ID is position 1, so a binding to ADI
    // hits at once. A binding to KOD misses there, is found by name and moves the guess to 3; that
    // is past the end, so the next binding is searched by name again.
    const auto sutun = [&](const QString& Ad) {
        const TFields& l = fDBTablo->Fields();
        TField* c = sonraki < l.Count() && l[sonraki]->FieldName().compare(Ad, Qt::CaseInsensitive) == 0
                        ? l[sonraki]
                        : fDBTablo->FieldByName(MurvaAlanAdiBuyut(Ad)); // an unknown column raises, naming it
        sonraki = c->Index() + 1;
        return c;
    };
    for (TvxBaglanti* b : fBaglantilar) {
        auto* e = qobject_cast<TcxCustomEdit*>(b->Edit());
        // Locked before the first write, so loading a value does not fire the change handlers as
        // typing would. The guard also unlocks when an exception leaves the loop.
        if (e) e->LockChangeEvents(true);
        // Unlocked without firing what changed while the link filled the editor.
        TScopeGuard ac([e] {
            if (e) e->LockChangeEvents(false, false);
        });
        const VeriTasarimi::TFirebirdFieldDef* f =
            tablo && !b->AlanAdi.isEmpty() ? tablo->FieldDefs().Bul(b->AlanAdi) : nullptr;
        if (YeniKayit) {
            if (f && !f->DefaultData.trimmed().isEmpty())
                EditoreYaz(b, Variant(f->DefaultData));
            else
                EditoreYaz(b, Variant::null());
        } else if (!b->AlanAdi.isEmpty()) {
            // Checked only when a design is loaded. A binding to a column the design lacks stops
            // the fill and names the editor and the column.
            if (tasarimDolu && !f)
                throw EVeriKatmaniHatasi(
                    QStringLiteral("Bileşen veri bağlantısında problem. Hatalı Alan = ") +
                    b->Edit()->objectName() + u'.' + b->AlanAdi);
            const bool resimAlani =
                f && f->DataType == VeriTasarimi::fbtGraphic && qobject_cast<TcxImage*>(e);
            if (tabloAcik && !resimAlani) {
                TField* c = sutun(b->AlanAdi);
                // A zero date is shown as an empty editor, not as the day that 0 would stand for.
                EditoreYaz(b, f && TarihTipi(f->DataType) && c->AsDateTime().value == 0 ? Variant::null()
                                                                                        : c->AsVariant());
                // Read back from the editor, not taken from the field, so a conversion made by the
                // editor does not look like a change by the user.
                if (e) b->EskiDeger = e->EditValue();
                continue;
            }
            ZIZMurvaField* alan = FieldByName(b->AlanAdi);
            if (resimAlani) {
                // Only a blob the picture loader knows becomes a picture.
                if (alan->MurvaFieldType() == dtftDBTablo) {
                    const Variant v = alan->AsVariant();
                    const QByteArray resim = v.isNullOrEmpty() ? QByteArray() : v.toBytes();
                    EditoreYaz(b,
                               ResimBiciminiBul(resim.left(4)).isEmpty() ? Variant::null() : Variant(resim));
                }
            } else if (f && TarihTipi(f->DataType))
                EditoreYaz(b, alan->AsDateTime().value != 0 ? alan->AsVariant() : Variant::null());
            else
                EditoreYaz(b, alan->AsVariant());
        }
        if (e) b->EskiDeger = e->EditValue();
    }
}

// Copies the editors into the current row or the insert. FieldByName follows fSaglayici, so Edit,
// Append or Insert must have been called before; Kaydet does that and cancels when this throws.
void TvxBazVeriBaglantisi::EditorleriKaydet() {
    for (TvxBaglanti* b : fBaglantilar) {
        if (b->AlanAdi.isEmpty() || !qobject_cast<TcxCustomEdit*>(b->Edit())) continue;
        // A value that cannot reach its column stops the save: a record saved with a field
        // silently missing would be reported as saved.
        // A picture read from the table is written back only when it changed; a new record
        // always takes it.
        if (qobject_cast<TcxImage*>(b->Edit()) && fSaglayici == aiDBTablo && !b->Degisti()) continue;
        try {
            FieldByName(b->AlanAdi)->SetAsVariant(b->EditDegeri());
        } catch (const Exception& e) {
            throw EVeriKatmaniHatasi(
                QStringLiteral("\"%1\" alanına değer yazılamadı.\r%2").arg(b->AlanEtiketi(), e.message()));
        }
    }
}

void TvxBazVeriBaglantisi::EskiDegerleriAl() {
    for (TvxBaglanti* b : fBaglantilar)
        if (auto* e = qobject_cast<TcxCustomEdit*>(b->Edit())) b->EskiDeger = e->EditValue();
}

// ---- new and open -----------------------------------------------------------------------------

bool TvxBazVeriBaglantisi::Yeni(QWidget* Form, bool UsteAcilanForm) {
    // The key is gone from here on, even when OnYeniBasladi then refuses the new record.
    AnahtarDegeri = Variant::null();
    bool sonuc = false;
    // Gives the detail link its way back: after a save it adds or refreshes the row in this link's
    // grid.
    if (GridDetayVeriBaglantisi) GridDetayVeriBaglantisi->KaynakVeriBaglantisi = this;
    if (!GridView) {
        fSaglayici = aiDBInsert;
        bool onay = true;
        if (OnYeniBasladi) OnYeniBasladi(this, onay);
        if (!onay) return false;
        EditorlereYaz(true);
        if (OnYeniBitti) OnYeniBitti(this, -1);
        return true;
    }
    TvxBazVeriBaglantisi* detay = GridDetayVeriBaglantisi;
    if (!detay) return false;
    bool onay = true;
    if (OnYeniBasladi) OnYeniBasladi(this, onay);
    if (!onay) return false;
    // With a Form, the detail's editors are prepared first and the form is shown only when
    // UsteAcilanForm is set. The result is then the form's confirmation, otherwise false.
    if (Form) {
        detay->Yeni(nullptr, true);
        if (UsteAcilanForm) {
            sonuc = FormuOnaylat(Form);
            if (sonuc && OnYeniBitti) OnYeniBitti(this, -1);
        }
        return sonuc;
    }
    QWidget* detayFormu = BaglantiFormu(detay);
    // A detail in another window has a form to show, so the call is repeated with that form. In
    // the same window the editors are filled in place and the result is false.
    if (detayFormu && detayFormu != BaglantiFormu(this)) return Yeni(detayFormu, true);
    detay->AnahtarDegeri = Variant::null();
    detay->Yeni(nullptr, true);
    if (OnYeniBitti) OnYeniBitti(this, -1);
    return false;
}

// Loads a record into the editors. A grid link passes the focused record's key to the detail link;
// a link without a grid opens its own table and takes the first row. Without a grid, true means
// that a record was loaded or a new one begun for lack of a key; with one, that the form was
// confirmed.
bool TvxBazVeriBaglantisi::Ac(QWidget* Form, bool UsteAcilanForm) {
    if (GridDetayVeriBaglantisi) GridDetayVeriBaglantisi->KaynakVeriBaglantisi = this;
    bool sonuc = false;
    if (GridView) {
        TvxBazVeriBaglantisi* detay = GridDetayVeriBaglantisi;
        TcxGridColumn* kolon = AnahtarSutunu(GridView, AnahtarAlan);
        const int kayit = GridView->FocusedRecordIndex();
        if (!detay || !kolon || kayit < 0) return false;
        bool onay = true;
        if (OnAcBasladi) OnAcBasladi(this, onay);
        if (!onay) return false;
        const Variant anahtar = GridView->Value(kayit, kolon->Index());
        if (Form) {
            detay->AnahtarDegeri = anahtar;
            detay->Ac(nullptr, true);
            if (UsteAcilanForm) {
                sonuc = FormuOnaylat(Form);
                // The row is searched for again with the detail's key, which may have changed
                // while the form was open.
                if (sonuc && OnAcBitti) OnAcBitti(this, GridKaydiBul(detay->AnahtarDegeri));
            }
            return sonuc;
        }
        QWidget* detayFormu = BaglantiFormu(detay);
        if (detayFormu && detayFormu != BaglantiFormu(this)) return Ac(detayFormu, true);
        detay->AnahtarDegeri = anahtar;
        detay->Ac(nullptr, true);
        return false;
    }
    // Without a key column there is no single record to show: the data set is opened, the editors
    // are not filled, and the result is false even when the open succeeds.
    if (AnahtarAlan.isEmpty()) {
        fSaglayici = aiDBTablo;
        bool onay = true;
        if (OnAcBasladi) OnAcBasladi(this, onay);
        if (onay && !Open(false, false, false)) TabloAcilamadi();
        return false;
    }
    // With neither a key nor criteria nothing would pick out one record, so a new one is begun.
    // Criteria alone are enough to go on.
    if (AnahtarDegeri.isNull() && fAyarlar.Kriterler.IsEmpty()) {
        Yeni(nullptr, true);
        fSaglayici = aiDBInsert;
        return true;
    }
    fSaglayici = aiDBTablo;
    bool onay = true;
    if (OnAcBasladi) OnAcBasladi(this, onay);
    if (!onay) return false;
    if (!Open(false, false, false)) {
        TabloAcilamadi();
        return false;
    }
    fDBTablo->First();
    if (!fDBTablo->Eof()) {
        EditorlereYaz(false);
        sonuc = true;
        if (OnAcBitti) OnAcBitti(this, -1);
    } else {
        if (OnAcYapilamadi)
            OnAcYapilamadi(this);
        else
            Bildir(QStringLiteral("Erişmek istediğiniz kayıt veritabanında bulunamadı. Başka bir kullanıcı "
                                  "tarafından silinmiş veya kilitlenmiş olabilir."),
                   QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrDikkat1);
        // The editors go back to a new record and AnahtarDegeri becomes null, so a following save
        // inserts.
        Yeni(nullptr, true);
    }
    // The table is closed directly: after the fallback to Yeni, fSaglayici can name the insert,
    // and Close() would then pass the table by.
    if (!TabloyuAcikTut && fDBTablo->Active()) fDBTablo->Close();
    return sonuc;
}

// ---- checks -------------------------------------------------------------------------------------

bool TvxBazVeriBaglantisi::ZorunluAlanHatasi() {
    // The result is true when an error was found and shown. The search stops at the first required
    // editor that is null, empty or without text, and the focus goes there.
    for (TvxBaglanti* b : fBaglantilar) {
        auto* e = qobject_cast<TcxCustomEdit*>(b->Edit());
        if (!e || !b->Ozellikler.contains(vboZorunlu)) continue;
        const Variant v = e->EditValue();
        if (!v.isNullOrEmpty() && !Donusumler::VarMetin(v).isEmpty()) continue;
        Bildir(QStringLiteral("Lütfen \"") + KontrolBasligi(e, b->AlanEtiketi()) +
                   QStringLiteral("\" alanını doldurunuz."),
               QStringLiteral("EKSİK BİLGİ"), Kitaplik::mrProblem);
        EditoreOdaklan(e);
        return true;
    }
    return false;
}

// Returns true when a new record would repeat a stored one. A record that already has a key is not
// checked here; a duplicate the database refuses is caught in Kaydet.
bool TvxBazVeriBaglantisi::BenzersizAlanHatasi() {
    if (!AnahtarDegeri.isNull()) return false;
    // The uniqueness checks filter on the firm-year of the session.
    const Kitaplik::TOturumFirmaYili& firma = Kitaplik::Oturum().FirmaYili;
    const auto firmaYil = [&](TKriterArray& k) {
        if (BenzersizAlanKontrolunde.FirmaID)
            k << TabloKriteriEkle(QStringLiteral("FIRMA_KODU"), Variant(firma.FirmaKodu), kkEsit, sopAND, {},
                                  true);
        if (BenzersizAlanKontrolunde.Yil)
            k << TabloKriteriEkle(QStringLiteral("YIL"), Variant(firma.CalismaYili), kkEsit, sopAND, {},
                                  true);
    };
    // One row that meets the criteria is enough. A table that does not open counts as no match.
    const auto varMi = [&](const QString& Alan, const TKriterArray& k) {
        ZIZTablo t(nullptr, fVeriTasarimi);
        return t.Open(TabloAdi, {Alan}, k) && !t.Eof();
    };
    bool benzersizVar = false;
    for (TvxBaglanti* b : fBaglantilar) {
        auto* e = qobject_cast<TcxCustomEdit*>(b->Edit());
        if (!e || !b->Ozellikler.contains(vboBenzersiz)) continue;
        // Once one editor carries vboBenzersiz, the per-field checks decide alone and the
        // record-wide check below is skipped.
        benzersizVar = true;
        TKriterArray k;
        if (OnBenzersizAlanKriterleri) OnBenzersizAlanKriterleri(this, k);
        k << TabloKriteriEkle(b->AlanAdi, e->EditValue(), kkEsit, sopAND, {}, true);
        firmaYil(k);
        if (!varMi(b->AlanAdi, k)) continue;
        QString baslik = KontrolBasligi(e, b->AlanEtiketi().trimmed());
        if (baslik.isEmpty()) baslik = b->AlanAdi;
        Bildir(u'"' + baslik + QStringLiteral("\" alanı için girmiş olduğunuz \"") +
                   Donusumler::VarMetin(e->EditValue()) +
                   QStringLiteral("\" değeri daha önce kullanılmıştır. Lütfen farklı bir değer giriniz."),
               QStringLiteral("DİKKAT"), Kitaplik::mrProblem);
        EditoreOdaklan(e);
        return true;
    }
    if (benzersizVar) return false;
    TKriterArray k;
    if (OnBenzersizAlanKriterleri) OnBenzersizAlanKriterleri(this, k);
    // With no handler and neither filter there would be no criteria, and any stored row would then
    // block the save.
    if (!OnBenzersizAlanKriterleri && !BenzersizAlanKontrolunde.FirmaID && !BenzersizAlanKontrolunde.Yil)
        return false;
    firmaYil(k);
    // With FirmaID and Yil both on and no further criteria, one stored row for the session's firm
    // and year blocks a second.
    if (!varMi(AnahtarAlan.trimmed().isEmpty() ? QStringLiteral("ID") : AnahtarAlan, k)) return false;
    Bildir(QStringLiteral("Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."),
           QStringLiteral("DİKKAT"), Kitaplik::mrProblem);
    return true;
}

// The required fields come first, so the database is asked about duplicates only when the form is
// filled in.
bool TvxBazVeriBaglantisi::KayitYapilabilir() {
    return !ZorunluAlanHatasi() && !BenzersizAlanHatasi();
}

// ---- save and delete --------------------------------------------------------------------------

bool TvxBazVeriBaglantisi::Kaydet() {
    // Taken now, because AnahtarDegeri is filled after the post and could no longer tell a new
    // record from an edited one.
    const bool yeni = AnahtarDegeri.isNull();
    if (!KayitYapilabilir()) return false;
    if (!yeni) {
        // With TabloyuAcikTut, a table still open is used at its current row; otherwise the record
        // is read again and the first row taken.
        if (!(TabloyuAcikTut && fDBTablo->Active())) {
            if (!Open(false, false, false)) {
                TabloAcilamadi();
                return false;
            }
            fDBTablo->First();
        }
        fSaglayici = aiDBTablo;
        // A record that has vanished from the table is appended again with the editors' values.
        // Append stays on the table here because the key is not null.
        if (!fDBTablo->Eof())
            Edit();
        else
            Append();
    } else {
        Insert();
    }
    try {
        EditorleriKaydet();
    } catch (...) {
        Cancel();
        throw;
    }
    bool sonuc = true;
    // The handler can still refuse after the editors have been copied; the edit is then cancelled
    // without OnKayitYapilamadi.
    if (OnKayitBasladi) OnKayitBasladi(this, sonuc);
    if (!sonuc) {
        Cancel();
    } else {
        try {
            Post();
            CommitRetaining();
        } catch (const fb::FbError& e) {
            // SQL code -803 is shown to the user as a duplicate record and turns into a false
            // result. Other database errors go on to the caller.
            if (e.SqlCode() != -803) throw;
            Bildir(QStringLiteral("Veri tabanına eklemek istediğiniz kayıt zaten mevcuttur. İşleme devam "
                                  "edilemiyor."),
                   QStringLiteral("MÜKERRER KAYIT HATASI"), Kitaplik::mrDikkat1);
            sonuc = false;
        }
        if (sonuc) {
            if (!AnahtarAlan.trimmed().isEmpty()) {
                // The key is read back from the side that was written, so for a new record it
                // comes from the executed insert.
                AnahtarDegeri = fSaglayici == aiDBTablo
                                    ? fDBTablo->FieldByName2(AnahtarAlan)->AsVariant()
                                    : fDBInsert->FieldByName(AnahtarAlan, true)->AsVariant();
                if (KaynakVeriBaglantisi) KaynakVeriBaglantisi->AnahtarDegeri = AnahtarDegeri;
            }
            VeriAlanlariniHafizayaAl();
            if (OnKayitBitti) OnKayitBitti(this, GridView ? GridView->FocusedRecordIndex() : -1);
            if (KaynakVeriBaglantisi) {
                // The grid follows only after the commit and after AnahtarDegeri is set, because
                // both calls read the record from the table by that key.
                if (yeni)
                    GridUzerineYeniKayitEkle();
                else
                    GridUzerindeKayitGuncelle(-2);
            }
            EskiDegerleriAl();
        } else {
            Cancel();
            if (OnKayitYapilamadi) OnKayitYapilamadi(this);
        }
    }
    if (!TabloyuAcikTut) Close();
    return sonuc;
}

// Searches this link's grid, or else the source link's, from the last record backwards, so among
// equal keys the highest index wins: looking for 7 in 7, 9, 7 gives 2. The result is -1 without a
// grid, a key column or a match.
int TvxBazVeriBaglantisi::GridKaydiBul(const Variant& Anahtar) const {
    TcxGridTableView* v =
        GridView ? GridView.data() : (KaynakVeriBaglantisi ? KaynakVeriBaglantisi->GridView.data() : nullptr);
    TcxGridColumn* kolon = AnahtarSutunu(v, AnahtarAlan);
    if (!kolon) return -1;
    for (int i = v->RecordCount() - 1; i >= 0; --i)
        if (v->Value(i, kolon->Index()) == Anahtar) return i;
    return -1;
}

// Deletes the record named by AnahtarDegeri, then its grid row if there is one, and leaves the
// editors on a new record. A grid link deletes its selected rows instead.
bool TvxBazVeriBaglantisi::Sil() {
    if (GridView) return GridSatirlariniSil();
    if (AnahtarDegeri.isNull()) return false;
    const Variant anahtar = AnahtarDegeri;
    // Looked up before the delete, since the events and the removal from the grid need the index,
    // and Yeni clears the key at the end.
    const int kayit = GridKaydiBul(anahtar);
    bool onay = true;
    if (OnSilBasladi) OnSilBasladi(this, anahtar, kayit, onay);
    // A refused or failed delete is no deletion: the record stays and the caller is told.
    if (!onay || !DB_KayitSil(TabloAdi, {TabloKriteriEkle(AnahtarAlan, anahtar, kkEsit, sopAND, {}, true)})) {
        if (OnSilYapilamadi) OnSilYapilamadi(this, anahtar, kayit);
        return false;
    }
    if (OnSilBitti) OnSilBitti(this, anahtar, kayit);
    if (kayit >= 0) GridKaydiSil(GridView ? GridView.data() : KaynakVeriBaglantisi->GridView.data(), kayit);
    Yeni(nullptr, false);
    return true;
}

// Deletes the selected rows from the table first and from the grid only after the commit. False
// means that no row was deleted, whether through a missing key column, an empty selection,
// refusals or a failure.
bool TvxBazVeriBaglantisi::GridSatirlariniSil() {
    TcxGridTableView* v = GridView;
    TcxGridColumn* kolon = AnahtarSutunu(v, AnahtarAlan);
    if (!kolon || v->SelectedRecordCount() == 0) return false;
    const int odakSatiri = v->FocusedRowIndex();
    QList<int> secili;
    for (int i = 0; i < v->SelectedRecordCount(); ++i)
        secili << v->SelectedRecordIndex(i);

    // Every confirmed row goes in one transaction: either all of them are deleted or none, and
    // the grid loses only rows that are gone from the table.
    TSorguCalistir sorgu(TabloAdi, dtQuery);
    sorgu.SetTransactionTipi(ttOkumaYazma);
    QList<std::pair<int, Variant>> silinen;
    for (int i = int(secili.size()) - 1; i >= 0; --i) {
        const int kayit = secili[i];
        if (kayit < 0 || kayit >= v->RecordCount()) continue;
        const Variant anahtar = v->Value(kayit, kolon->Index());
        bool onay = true;
        if (OnSilBasladi) OnSilBasladi(this, anahtar, kayit, onay);
        // A refused row is left out and the others go on. A failed delete differs: it rolls back
        // the rows already deleted and ends the call.
        if (!onay) {
            if (OnSilYapilamadi) OnSilYapilamadi(this, anahtar, kayit);
            continue;
        }
        if (!DB_KayitSil(TabloAdi, {TabloKriteriEkle(AnahtarAlan, anahtar, kkEsit, sopAND, {}, true)}, {}, -1,
                         &sorgu)) {
            try {
                sorgu.RollBack();
            } catch (const std::exception&) {
            }
            if (OnSilYapilamadi) OnSilYapilamadi(this, anahtar, kayit);
            return false;
        }
        silinen << std::pair{kayit, anahtar};
    }
    if (silinen.isEmpty()) return false;
    try {
        sorgu.Commit();
    } catch (const std::exception&) {
        try {
            sorgu.RollBack();
        } catch (const std::exception&) {
        }
        // After a failed commit none of the collected rows counts as deleted, so each is reported
        // as failed.
        for (const auto& [kayit, anahtar] : silinen)
            if (OnSilYapilamadi) OnSilYapilamadi(this, anahtar, kayit);
        return false;
    }
    // From the greatest record index down, so the indexes left still name their rows.
    std::sort(silinen.begin(), silinen.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    v->BeginUpdate();
    // With records 2 and 5, 5 goes first; removing 2 first would turn 5 into 4, and the next call
    // would hit another row.
    for (const auto& [kayit, anahtar] : silinen) {
        // Fired while the record is still in the grid, so the handler can read its cells at kayit.
        if (OnSilBitti) OnSilBitti(this, anahtar, kayit);
        v->DeleteRecord(kayit);
    }
    v->EndUpdate();
    // Needed only when the deletion left no focused record. With the focus on row 4 before and 3
    // rows left, min(4 - 1, 3 - 1) gives row 2, the last one.
    if (v->FocusedRecordIndex() < 0 && odakSatiri > 0 && v->RowCount() > 0) {
        v->ClearSelection();
        v->SetFocusedRowIndex(std::min(odakSatiri - 1, v->RowCount() - 1));
    }
    return true;
}

bool TvxBazVeriBaglantisi::YeniKayitEklemeFormuAc(QWidget* Form, bool Modal) {
    return FormAc(Form, Modal, true);
}

// The check comes before the key is replaced, so a call that has no form to open leaves the link's
// record as it was.
bool TvxBazVeriBaglantisi::DuzenlemeFormuAc(const Variant& AnahtarDgr, QWidget* Form, bool Modal) {
    if (!Form && !qobject_cast<QWidget*>(parent())) return false;
    AnahtarDegeri = AnahtarDgr;
    return FormAc(Form, Modal, false);
}

// Form falls back to the link's parent when that is a widget. The editors are filled before the
// form is shown. Only a modal call returns the confirmation; otherwise the result is false and Tag
// starts at 0.
bool TvxBazVeriBaglantisi::FormAc(QWidget* Form, bool Modal, bool YeniKayit) {
    if (!Form) Form = qobject_cast<QWidget*>(parent());
    if (!Form) return false;
    if (YeniKayit)
        Yeni(nullptr, true);
    else
        Ac(nullptr, true);
    if (Modal) return FormuOnaylat(Form);
    Form->setProperty("Tag", 0);
    Form->show();
    return false;
}

// ---- the link as a data set -------------------------------------------------------------------

ZIZInsert* TvxBazVeriBaglantisi::InsertGerekli() {
    // Built on first need from the table name and outputs of that moment, then reused. fDBInsert
    // can be null until then, which is why Commit, CommitRetaining and Close test it.
    if (!fDBInsert)
        fDBInsert = std::make_unique<ZIZInsert>(TabloAdi, fAyarlar.Ciktilar, QString(), -1, fVeriTasarimi);
    return fDBInsert.get();
}

// The plain navigation calls go to the table whatever fSaglayici says, so fDBTablo must exist.
// Locate, RecNo and FetchAll do follow it: in insert mode they give false, give 0 or do nothing.
void TvxBazVeriBaglantisi::First() {
    fDBTablo->First();
}
void TvxBazVeriBaglantisi::Next() {
    fDBTablo->Next();
}
void TvxBazVeriBaglantisi::Prior() {
    fDBTablo->Prior();
}
void TvxBazVeriBaglantisi::Last() {
    fDBTablo->Last();
}
bool TvxBazVeriBaglantisi::Eof() const {
    return fDBTablo->Eof();
}
bool TvxBazVeriBaglantisi::Bof() const {
    return fDBTablo->Bof();
}
int TvxBazVeriBaglantisi::RecordCount() const {
    return fDBTablo->RecordCount();
}
void TvxBazVeriBaglantisi::Delete() {
    fDBTablo->Delete();
}
void TvxBazVeriBaglantisi::DisableControls() {
    fDBTablo->DisableControls();
}
void TvxBazVeriBaglantisi::EnableControls() {
    fDBTablo->EnableControls();
}
bool TvxBazVeriBaglantisi::Modified() const {
    return fDBTablo->Modified();
}
QStringList TvxBazVeriBaglantisi::GetFieldNames() const {
    QStringList adlar;
    for (int i = 0; i < fDBTablo->FieldCount(); ++i)
        adlar << fDBTablo->Fields()[i]->FieldName();
    return adlar;
}

// The returned field belongs to the side that fSaglayici names at the time of the call, so it has
// to be fetched again after Edit or Insert switches sides.
ZIZMurvaField* TvxBazVeriBaglantisi::FieldByName(const QString& FieldName) {
    return fSaglayici == aiDBTablo ? fDBTablo->FieldByName2(FieldName)
                                   : InsertGerekli()->FieldByName2(FieldName);
}

void TvxBazVeriBaglantisi::Edit() {
    fSaglayici = aiDBTablo;
    fDBTablo->Edit();
}

void TvxBazVeriBaglantisi::Insert() {
    fSaglayici = aiDBInsert;
    InsertGerekli()->Insert();
}

// A null key means a new record, which goes through the insert statement; with a key the row is
// added on the table itself.
void TvxBazVeriBaglantisi::Append() {
    if (AnahtarDegeri.isNull()) return Insert();
    fSaglayici = aiDBTablo;
    fDBTablo->Append();
}

void TvxBazVeriBaglantisi::Post() {
    if (fSaglayici == aiDBTablo)
        fDBTablo->Post();
    else
        InsertGerekli()->Execute(false);
}

void TvxBazVeriBaglantisi::Commit() {
    if (fSaglayici == aiDBTablo)
        fDBTablo->Commit();
    else if (fDBInsert)
        fDBInsert->Commit();
}

// A retaining commit makes the changes permanent but keeps the transaction context, so the table
// can stay open after Kaydet.
void TvxBazVeriBaglantisi::CommitRetaining() {
    if (fSaglayici == aiDBTablo)
        fDBTablo->CommitRetaining();
    else if (fDBInsert)
        fDBInsert->CommitRetaining();
}

// An insert needs no undo here, since its values reach the table only when Post executes it.
void TvxBazVeriBaglantisi::Cancel() {
    if (fSaglayici == aiDBTablo && fDBTablo->Active()) fDBTablo->Cancel();
}

void TvxBazVeriBaglantisi::FetchAll() {
    if (fSaglayici == aiDBTablo) fDBTablo->FetchAll();
}

bool TvxBazVeriBaglantisi::Locate(const QString& KeyFields, const Variant& KeyValues,
                                  TLocateOptions Options) {
    return fSaglayici == aiDBTablo && fDBTablo->Locate(KeyFields, KeyValues, Options);
}

int TvxBazVeriBaglantisi::RecNo() const {
    return fSaglayici == aiDBTablo ? fDBTablo->RecNo() : 0;
}

void TvxBazVeriBaglantisi::SetRecNo(int Value) {
    if (fSaglayici == aiDBTablo && fDBTablo->RecNo() != Value) fDBTablo->SetRecNo(Value);
}

void TvxBazVeriBaglantisi::VeriAlanlariniHafizayaAl() {
    if (fSaglayici == aiDBTablo)
        fDBTablo->VeriAlanlariniHafizayaAl();
    else if (fDBInsert)
        fDBInsert->VeriAlanlariniHafizayaAl();
}

// The parameters are cleared first, so they have to be set again before the next open. Then the
// side named by fSaglayici is closed, and fDataSet too when it is another, open data set.
void TvxBazVeriBaglantisi::Close() {
    ParametreleriTemizle();
    if (fSaglayici == aiDBTablo)
        fDBTablo->Close();
    else if (fDBInsert)
        fDBInsert->Close();
    if (fDataSet && fDataSet != fDBTablo.get() && fDataSet->Active()) fDataSet->Close();
}

// Unlike Close, this leaves the parameters as they are when the link is not active.
void TvxBazVeriBaglantisi::AciksaKapat() {
    if (Active()) Close();
}

} // namespace MurvaExpress
