# cmake -DIN="a|b|..." -DOUT=file -P Concat.cmake: OUT is the files of IN one after the other.
string(REPLACE "|" ";" inputs "${IN}")
set(text "")
foreach(input IN LISTS inputs)
  file(READ "${input}" part)
  string(APPEND text "${part}")
endforeach()
file(WRITE "${OUT}" "${text}")
