#pragma once
// The chart-of-accounts screen "HESAP PLANI": the firm's chart as one indented list in code order;
// single accounts added, renamed and deleted (refused for accounts used in journal vouchers or
// having sub-accounts), a built-in chart written into the table, and the subsidiary ledger of the
// focused account.
#include "ui/framework/MurvaFrames.h"

class QAction;
class QMenu;
class TcxGrid;
class TcxGridColumn;
class TcxGridTableView;

class THesapPlaniKavlor : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit THesapPlaniKavlor(QWidget* parent = nullptr);

    TFrameKontrol* FrameKontrol1;
    TcxGrid* cxGrid1;
    TcxGridTableView* grListe;
    TcxGridColumn *grListeID, *grListeKod, *grListeAdi, *gcKoduAdi;
    QMenu* HesapPlaniMenusu;
    QAction *SubesizOrnekHesapPlani, *ubelirnekHesapPlannEkle1, *KebirBazndaHesapPlanEkle1,
        *MaliMavirProgramndanHesapPLanEkle1;
    QAction *actAktarimIslemleri, *actMuavinDefter;

    // Refills the list and focuses the code (none: the first row).
    void Listele(const QString& Kod = QString());
    // The indent (ten blanks for every level beyond the first), the code, "  -  " and the name.
    static QString KoduAdiMetni(const QString& Kod, const QString& Adi);
    // 0 a main account (three characters), 1 an account followed by its sub-account, 2 others.
    int HesapSatirTuru(int Kayit) const;
    // Deletes the focused account after the guard and the question; true when it did.
    bool HesapSil();

private:
    void YerlesikHesapPlaniYaz(int Tur);
    bool HesapPlaniniSil();
    bool HesapDialogu(QString& Kod, bool Yeni);
};
