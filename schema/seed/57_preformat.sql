-- The plain templates a new shop prints its first bills with: the invoice on a full-width sheet
-- (the default sales template) and the counter bill on a 40-column roll, every row on one page.
INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, FormatCode, BranchCode, DefaultNumber, PHeaderText, PBodyText, PFooterText, PBodyLines, FontName, FontSize) VALUES (1, 'INVOICE', 'PLAIN INVOICE', 1, 0, 1,
'<PH>[COMPANY NAME,78,C,B]<BR>
[COMPANY ADDRESSLINE01,78,C]<BR>
[COMPANY ADDRESSLINE02,78,C]<BR>
{TAX INVOICE,78,C,B}<BR>
{Bill No.,10,L}[INVOICE NO,20,L]{Date,6,L}[INVOICE DATE,12,L]{Page,26,R}[PAGE NO,4,R]<BR>
{Customer,10,L}[CUSTOMER NAME,68,L]<BR>
{------------------------------------------------------------------------------,78,L}<BR>
{Sl,4,R}{ ,2,L}{Item,36,L}{Qty,10,R}{Rate,12,R}{Amount,14,R}<BR>
{------------------------------------------------------------------------------,78,L}</PH>',
'<PB>[SL NO,4,R]{ ,2,L}[ITEM NAME,36,L][ITEM QUANTITY,10,R][ITEM RATE,12,R][ITEM VALUE,14,R]</PB>',
'<PF>{------------------------------------------------------------------------------,78,L}<BR>
{Total,64,R}[TOTAL,14,R]<BR>
{Round Off,64,R}[ROUNDED OF RS,14,R]<BR>
{Net Amount,64,R,B}[NET AMOUNT,14,R,B]<BR>
[RUPEES IN WORDS LINE01,78,L]<BR>
[RUPEES IN WORDS LINE02,78,L]<BR>
{------------------------------------------------------------------------------,78,L}</PF>',
20, 'Courier New', 10);
INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, FormatCode, BranchCode, DefaultNumber, PHeaderText, PBodyText, PFooterText, PBodyLines, FontName, FontSize) VALUES (2, 'COUNTERBILL', 'PLAIN COUNTER BILL', 1, 0, 0,
'<PH>[COMPANY NAME,40,C,B]<BR>
[COMPANY ADDRESSLINE01,40,C]<BR>
{Bill,5,L}[INVOICE NO,15,L][INVOICE DATE,20,R]<BR>
{----------------------------------------,40,L}<BR>
{Item,20,L}{Qty,6,R}{Amount,14,R}<BR>
{----------------------------------------,40,L}</PH>',
'<PB>[ITEM NAME,20,L][ITEM QUANTITY,6,R][ITEM VALUE,14,R]</PB>',
'<PF>{----------------------------------------,40,L}<BR>
{Net Amount,26,L,B}[NET AMOUNT,14,R,B]<BR>
{Thank You,40,C}</PF>',
1, 'Courier New', 10);
