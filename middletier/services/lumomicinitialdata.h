#pragma once

#include "middletier_global.h"

#include <QObject>
#include <QString>

// "LumoMICInitial.Data": the data service of the entry control and its batch dialog. Every
// member takes the login's property string first and works on the account set its "AcctDB"
// names (a SQLite path, or postgresql://user:password@host:port/dbname in braces). Errors are
// raised as LumoError with a text the user can read (see mterrors.h); an unknown or unreadable
// account set is one of them. The members stay thin: the queries live in queries/.
class LUMOMIDDLETIER_EXPORT LumoMICInitialData : public QObject
{
    Q_OBJECT

public:
    explicit LumoMICInitialData(QObject *parent = nullptr);

    // The system parameters: a new Dictionary (keys without regard to case) with
    // "CurrentYear", "CurrentPeriod", "StartYear", "StartPeriod", "QtyDecimal", "PriceDecimal",
    // "AuditChoice", "INIBillInterID", "CostDiffAccountID", "GLCurrentPeriod" (integers),
    // "ShareBal", "UnderStock", "ICClosed", "UseShortNumber", "ShowFilterFormByInit",
    // "GLClosed", "GLInitClosed" (0 or 1) and "CPStartDate" (text "mmddyyyy").
    Q_INVOKABLE QObject *FetchSysParameter(const QString &PropsString);

    // Warehouses and stock places, parents before children: a new Recordset with FItemID,
    // FParentID, FSPID, FName, FNumber, FShortNumber, FIsStockMgr, FTypeID (see
    // StockQuery::fetchStocks for the values and the order). typeList is an SQL list of
    // warehouse types such as "(500,502,20291,20293)"; without it every type is listed. Any
    // other text than a list of whole numbers is refused (MtError::BadTypeList).
    Q_INVOKABLE QObject *FetchStocks(const QString &PropsString, const QString &typeList = QString());

    // Every unit of measure: a new Recordset with FMeasureUnitID, FUnitGroupID, FNumber, FName
    // and FCoefficient, grouped by unit group.
    Q_INVOKABLE QObject *FetchMeasureUnits(const QString &PropsString);

    // Runs a script of the statements the controls write (lines ended by CR LF) in one
    // transaction: all of it lands or none of it. A refused or failing statement raises
    // MtError::ScriptFailed with a text naming the statement and the cause.
    Q_INVOKABLE void UpdateINIData(const QString &PropsString, const QString &script);

    // The members below are defined in lumomicinitialdatamembers.cpp. Filter, ActualFilter,
    // VirtualFilter and Sort are the texts the find/filter/sort and filter dialogs leave in the
    // shared filter settings: empty texts (and " where 1=1 and ") mean none, filters are
    // combined with AND. They may name only the fields of the data set (for item rows those
    // GetSortByFields lists); a text naming another field, or that is no filter or sort at all,
    // raises MtError::FilterRefused saying what is wrong with it - it never reaches the database.
    // Recordsets and dictionaries are new and parentless: the caller owns them (and the
    // recordsets inside a dictionary).

    // One page of the item rows of a warehouse (SPID 0) or stock place in a period. An item row
    // groups the item's ICInvInitial rows with one auxiliary property there (the item row
    // itself, FBatchNo '', and its batch or shelf-life lines), figures summed over them. A new
    // Dictionary:
    // - "Rows": a Recordset of the page's item rows with FItemID, FNumber, FShortNumber,
    //   FItemName, FModel, FUnitName, FUnitID, FSecCoefficient, FSecUnitID, FSecUnit, FTrack,
    //   FTrackName, FAuxPropID, FAuxPropName, FAuxClassID, FAuxClassName, the sums
    //   FInitYtdBegQty, FInitYtdBegBal, FInitYtdBegDiff, FInitYtdReceive, FInitYtdDebit,
    //   FInitYtdReceiveDiff, FInitYtdSend, FInitYtdCredit, FInitYtdSendDiff, FInitBegQty,
    //   FInitBegBal, FInitBegDiff, FYtdAuxUnitBegQty, FYtdAuxUnitReceive, FYtdAuxUnitSend,
    //   FAuxUnitBegQty, FStockInDate (the earliest, "yyyy-mm-dd"), FFieldCompose, FSNListID,
    //   FBM, FKF (batch / shelf-life managed, 0 or 1), FQtyDecimal, FPriceDecimal, FPlanPrice,
    //   FKFPeriod; ordered by Sort, then by item number (with UseShortNumber by the short
    //   number first), then by auxiliary property;
    // - "TotalPages" (0 when no row is selected), "RecordCount" (item rows of all pages);
    // - "Totals": one record with the twelve FInit* sums over the whole place and filter, and
    //   FQtyDecimal (the highest quantity precision of the place's items; the system parameter
    //   QtyDecimal when it holds none).
    // PageIndex counts from 1; a page after the last gives no rows. PageSize or PageIndex below
    // 1 raises DataError::BadPage; a filter or sort text that names an undeclared field or is no
    // plain condition raises MtError::FilterRefused, saying why.
    Q_INVOKABLE QObject *FetchYtdInitialData(const QString &PropsString, int StockID, int SPID, int Period, int PageSize,
                                             int PageIndex, const QString &Filter, const QString &ActualFilter,
                                             const QString &VirtualFilter, const QString &Sort, bool UseShortNumber);

    // The items (not deleted) whose code is ItemCode: their short code when the system parameter
    // UseShortNumber is set, else their code. A Recordset with FItemID, FShortNumber, FNumber,
    // FName, FModel, FPlanPrice, FUnitID, FStoreUnitID, FSecUnitID, FSecCoefficient,
    // FPriceDecimal, FQtyDecimal, FKFPeriod, FAuxClassID, FTrack, FBatchManager, FISKFPeriod,
    // FUnitName, FSecUnit, FAuxClassName, FTrackName: none, one, or several (a code that is not
    // unique), in code order.
    Q_INVOKABLE QObject *FetchYtdItemDetail(const QString &PropsString, const QString &ItemCode);

    // The item rows an item already has in a place and period: PlaceItemKey is
    // "StockID|SPID|Period|ItemID" (four whole numbers; anything else raises
    // DataError::BadPlaceItemKey). A Recordset with FItemID, FAuxPropID, FFieldCompose, one
    // record per auxiliary property (an item row with only batch lines counts), restricted to
    // AuxPropID when given.
    Q_INVOKABLE QObject *GetInitData(const QString &PropsString, const QString &PlaceItemKey);
    Q_INVOKABLE QObject *GetInitData(const QString &PropsString, const QString &PlaceItemKey, int AuxPropID);

    // The batch or shelf-life lines of one item row: with FBM the rows with a batch number, with
    // FKF the rows with a production date (either with both, none without either), of the item
    // and auxiliary property in the place and period, and the rows of FieldCompose when given.
    // A Recordset, ordered by FBillInterID, with FQtyDecimal (the item's), FLock (1 when the
    // inventory initialisation is closed, system parameter ICClosed), FBatchNo, FBillInterID,
    // FYtdAuxBegQty, FYtdAuxUnitBegQty, FYtdBegBal, FYtdBegDiff, FYtdAuxReceive,
    // FYtdAuxUnitReceive, FYtdDebit, FYtdReceiveDiff, FYtdAuxSend, FYtdAuxUnitSend, FYtdCredit,
    // FYtdSendDiff, FAuxBegQty, FAuxUnitBegQty, FBegBal, FBegDiff, FUnitID, FSecUnitID,
    // FStockInDate, FKFDate, FKFPeriod, FSNListID. Quantities come in UnitID: a line kept in
    // another unit of the same unit group is converted through the units' coefficients (FUnitID
    // then reads UnitID); UnitID 0 gives them as stored.
    Q_INVOKABLE QObject *FetchYtdBatManDetail(const QString &PropsString, int Period, int StockID, int SPID, int ItemID,
                                              int AuxPropID, int UnitID, bool FBM, bool FKF);
    Q_INVOKABLE QObject *FetchYtdBatManDetail(const QString &PropsString, int Period, int StockID, int SPID, int ItemID,
                                              int AuxPropID, int UnitID, bool FBM, bool FKF,
                                              const QString &FieldCompose);

    // The inventory accounts with the period's inventory sums (see AccountSums): a Recordset
    // with FAccountID, FNumber, FName, FDC, FAcctDetail, FDetailID, FIsCostDiff (1 on the
    // material-cost difference account, whose amounts are the difference sums),
    // FSumYtdBaseBegQty, FSumYtdBaseReceive, FSumYtdBaseSend, FSumBaseBegQty, FSumYtdBegBal,
    // FSumYtdBegDiff, FSumYtdDebit, FSumYtdReceiveDiff, FSumYtdCredit, FSumYtdSendDiff,
    // FSumBegBal, FSumBegDiff; ordered by Sort, then by account code. Filter and Sort may name
    // any of these fields.
    Q_INVOKABLE QObject *FetchYtdAccounts(const QString &PropsString, int Period);
    Q_INVOKABLE QObject *FetchYtdAccounts(const QString &PropsString, int Period, const QString &Filter,
                                          const QString &Sort);

    // The reconciliation rows of a period, page by page: the accounts of FetchYtdAccounts
    // (AccountID 0) or one of them, each with the ledger's own balances beside the inventory
    // sums - FGLBeginBalance (year start), FGLYtdDebit, FGLYtdCredit, FGLSumEndBal (opening of
    // the period), in the home currency for the inventory's current year - and FICGLDiff =
    // FSumBegBal - FGLSumEndBal. A new Dictionary as FetchYtdInitialData's, whose "Totals" add up
    // the selected accounts (FInitYtdBegQty = sum of FSumYtdBaseBegQty, FInitYtdBegBal = sum of
    // FSumYtdBegBal, ... FInitBegDiff = sum of FSumBegDiff) and have no record when WithTotals is
    // false. The six-argument form has no further filters and totals. Filter and Sort may name
    // any field of the rows.
    Q_INVOKABLE QObject *FetchYtdCheckAcctData(const QString &PropsString, int Period, int AccountID, int PageSize,
                                               int PageIndex, const QString &Filter);
    Q_INVOKABLE QObject *FetchYtdCheckAcctData(const QString &PropsString, int Period, int AccountID, int PageSize,
                                               int PageIndex, const QString &Filter, const QString &ActualFilter,
                                               const QString &VirtualFilter, const QString &Sort, bool WithTotals);

    // The initial balances for the export, one record per ICInvInitial row of the place and
    // period (StockID 0: of every warehouse): see ExportQuery::fields() for the fields (codes
    // and names of warehouse, place, item, unit and auxiliary property, the batch, the dates,
    // the figures under their ICInvInitial names). Filter and Sort name the item-row fields
    // (a sum names the row's own figure) and FStockNumber, FStockName, FBatchNo.
    Q_INVOKABLE QObject *FetchICExportData(const QString &PropsString, int StockID, int SPID, int Period,
                                           const QString &Filter, const QString &Sort);

    // Writes one account's balances over the ledger's opening balance (t_Balance) of Year and
    // Period (0: the inventory's current year / period) in CurrencyID (0: home currency):
    // FBeginBalance = YtdBegBal, FYtdDebit, FYtdCredit, FEndBalance = BegBal; DC says whether
    // the balances are debit (1) or credit (-1) balances (the ledger keeps them debit-positive);
    // amounts are rounded half away from zero to Scale decimals (below 0: as given); DetailID is
    // the accounting-item combination of the balances (0: none). Answers 1, or -1 with nothing
    // written when the account's accounting items can't be matched (DetailID is not the
    // account's own combination). AccountNumber must still be the account's code, else
    // DataError::UnknownAccount names AccountNumber and AccountName.
    Q_INVOKABLE int StartTransferBalace(const QString &PropsString, int Year, int Period, int CurrencyID, int AccountID,
                                        const QString &AccountNumber, const QString &AccountName, int DC, int Scale,
                                        double YtdBegBal, double YtdDebit, double YtdCredit, double BegBal,
                                        int DetailID);

    // The number of auxiliary properties the account set holds (0: no item can ask for one).
    Q_INVOKABLE int CheckItemAuxNum(const QString &PropsString);

    // The auxiliary-property classes: a Recordset with fname and fitemclassid, in number order.
    Q_INVOKABLE QObject *FetchAuxProp(const QString &PropsString);

    // The item-row fields the filter dialog offers: kind "FVisForQuest" for conditions,
    // "FVisForOrder" for sorting (anything else raises DataError::BadFieldListKind). A Recordset
    // with "Name" (display name) and "FieldName"; see FieldListQuery for tailoring the lists.
    Q_INVOKABLE QObject *GetSortByFields(const QString &PropsString, const QString &kind);
};
