-- wrk script for bench/serve.sh: each request takes the next path of the
-- file named by PATHS (one a line); an answer other than 200 stops it.
local paths = {}
for line in io.lines(os.getenv("PATHS")) do paths[#paths + 1] = line end
local next_path = 0

request = function()
  next_path = next_path % #paths + 1
  return wrk.format("GET", paths[next_path])
end

response = function(status)
  if status ~= 200 then error("answered " .. status) end
end
