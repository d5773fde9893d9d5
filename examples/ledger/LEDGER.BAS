'
' LEDGER.BAS  --  record layout and file access of the
'                 household ledger
'
' Every entry is one fixed-length record of LEDGER.DAT in
' the program's directory.  The forms never open the file
' themselves: they call the routines below and work on the
' shared record gEntry.
'
Option Explicit

Type LedgerEntry
    EntryDate As String * 10          ' mm/dd/yyyy
	Payee As String * 30
  Category As Integer
      Amount As Currency    ' negative when money goes out
    Cleared As Integer                       ' True once on a bank statement
End Type

Global Const CAT_INCOME = 1, CAT_HOUSING = 2, CAT_FOOD = 3
Global Const CAT_TRANSPORT = 4, CAT_OTHER = 5, CAT_COUNT = 5
Global Const MB_OK = 0, MB_YESNO = 4, MB_ICONSTOP = 16, MB_ICONQUESTION = 32
Global Const IDYES = 6
Global Const LEDGER_FILE = "LEDGER.DAT"

Global gEntry As LedgerEntry
Global gFileNo As Integer, gRecordCount As Long
Global gDataPath As String

Function CategoryName (ByVal nCat As Integer) As String
Select Case nCat
    Case CAT_INCOME
  CategoryName = "Income"
    Case CAT_HOUSING
        CategoryName = "Housing"
    Case CAT_FOOD: CategoryName = "Food"
	Case CAT_TRANSPORT
	    CategoryName = "Transport"
    Case Else
            CategoryName = "Other"
End Select
End Function

Function MoneyText (ByVal cValue As Currency) As String
    MoneyText = Format$(cValue, "#,##0.00;(#,##0.00)")  'brackets for money out
End Function

Function OpenLedger (ByVal sDir As String) As Integer
Dim sPath As String
    On Error GoTo ErrHandler

    If Right$(sDir, 1) <> "\" Then sDir = sDir + "\"
    sPath = sDir + LEDGER_FILE
    gFileNo = FreeFile
    Open sPath For Random As #gFileNo Len = Len(gEntry)
      gRecordCount = LOF(gFileNo) \ Len(gEntry)
    gDataPath = sDir
    OpenLedger = True
    Exit Function

ErrHandler:
    MsgBox "Can't open " + sPath + ":  " + Error$, MB_OK + MB_ICONSTOP, "Ledger"
    gFileNo = 0: OpenLedger = False
    Exit Function
End Function

Sub CloseLedger ()
    If gFileNo <> 0 Then Close #gFileNo: gFileNo = 0
End Sub

Sub ReadEntry (ByVal nRecord As Long)
	Get #gFileNo, nRecord, gEntry
End Sub

Function WriteEntry (ByVal nRecord As Long) As Long
' Writes gEntry at nRecord; 0 appends a new record.
    If nRecord < 1 Or nRecord > gRecordCount Then
	gRecordCount = gRecordCount + 1
	nRecord = gRecordCount
      End If
    Put #gFileNo, nRecord, gEntry
    WriteEntry = nRecord                ' the caller keeps it for the next save
End Function

Function LedgerBalance (ByVal bClearedOnly As Integer) As Currency
    Dim n As Long, cTotal As Currency
    Dim e As LedgerEntry

  cTotal = 0
    For n = 1 To gRecordCount
        Get #gFileNo, n, e
        If bClearedOnly Then
            If e.Cleared Then cTotal = cTotal + e.Amount
        Else
          cTotal = cTotal + e.Amount
        End If
    Next n
    LedgerBalance = cTotal
End Function

Function IsValidDate (ByVal sDate As String) As Integer
    Dim nMonth As Integer, nDay As Integer, nYear As Integer
    Dim nPos As Integer

    IsValidDate = False
    If Len(sDate) <> 10 Then Exit Function
    nPos = 1
    Do While nPos <= 10
      Select Case nPos
      Case 3, 6
          If Mid$(sDate, nPos, 1) <> "/" Then Exit Function
      Case Else
          If InStr("0123456789", Mid$(sDate, nPos, 1)) = 0 Then Exit Function
      End Select
        nPos = nPos + 1
    Loop
    nMonth = Val(Left$(sDate, 2)): nDay = Val(Mid$(sDate, 4, 2)): nYear = Val(Right$(sDate, 4))
    If nMonth < 1 Or nMonth > 12 Then Exit Function
    If nDay < 1 Or nDay > 31 Then Exit Function
    IsValidDate = (nYear >= 1980 And nYear <= 2099)
End Function
