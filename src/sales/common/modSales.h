#pragma once
// The sales windows' shared services.

namespace modSales {

// The sales entry rights of one user: 1 rate change, 2 sales discount, 3 credit sales, 4 item
// discount, 5 delete a saved bill, 6 change a saved bill. Held when the user has a rights row
// whose column is neither NULL nor 0; any other kind is not held.
bool Is_Allowed(int kind, int userCode);

} // namespace modSales
